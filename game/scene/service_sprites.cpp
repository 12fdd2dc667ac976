#include "game/scene/service_sprites.h"

#include <cmath>

#include "platform/core/math.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {
namespace {

const Color kInk = Color::FromRgb8(18, 15, 36);
const Color kWhite = Color::White();

SpritePainter RoundButton(Color top, Color bottom) {
  SpritePainter p(128, 128);
  p.FillOutlined(shape::Circle({64, 64}, 56), Paint::Linear({64, 8}, top, {64, 120}, bottom), kInk, 6);
  return p;
}

Shape StarShape(Vec2 centre, float outer, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    points.push_back(centre + Vec2{r * std::cos(a), r * std::sin(a)});
  }
  return shape::Polygon(std::move(points));
}

}  // namespace

ImagePtr PaintShareIcon() {
  SpritePainter p = RoundButton(Color::FromRgb8(90, 210, 255), Color::FromRgb8(40, 110, 220));
  const Vec2 a{44, 64}, b{84, 40}, c{84, 88};
  p.DrawLine(a, b, 8, kWhite);
  p.DrawLine(a, c, 8, kWhite);
  for (Vec2 dot : {a, b, c}) p.FillCircle(dot, 13, kWhite);
  return p.Finish();
}

ImagePtr PaintPrivacyIcon() {
  SpritePainter p = RoundButton(Color::FromRgb8(110, 230, 140), Color::FromRgb8(30, 150, 90));
  p.Fill(shape::Polygon({{64, 26}, {96, 38}, {94, 70}, {64, 102}, {34, 70}, {32, 38}}), kWhite);
  const Color tick = Color::FromRgb8(30, 150, 90);
  p.DrawLine({48, 64}, {60, 76}, 9, tick);
  p.DrawLine({60, 76}, {82, 50}, 9, tick);
  return p.Finish();
}

ImagePtr PaintStarIcon() {
  SpritePainter p = RoundButton(Color::FromRgb8(255, 214, 70), Color::FromRgb8(240, 130, 20));
  p.Fill(StarShape({64, 67}, 38, 16), kWhite);
  return p.Finish();
}

ImagePtr PaintStar() {
  SpritePainter p(128, 128);
  p.FillOutlined(StarShape({64, 68}, 58, 25),
                 Paint::Linear({64, 10}, Color::FromRgb8(255, 230, 90), {64, 120}, Color::FromRgb8(255, 150, 20)), kInk, 6);
  return p.Finish();
}

const ServiceIcons& ServiceIconSet() {
  static const ServiceIcons icons;
  return icons;
}

}  // namespace brontor
