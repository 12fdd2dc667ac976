#include "game/scene/sprites/gift_box_sprites.h"

#include <cmath>

#include "game/scene/sprites/sprite_style.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {

using namespace sprite_style;

namespace {

constexpr int kSize = 256;
constexpr Color kWrapLight = Color::FromRgb8(0xff, 0x4f, 0x6a);
constexpr Color kWrapDark = Color::FromRgb8(0xb8, 0x12, 0x3c);

// The box without its lid: wrapped body and the ribbon down its middle.
void PaintBody(SpritePainter& p) {
  p.FillOutlined(shape::RoundedRect(40, 120, 176, 120, 12), Paint::Linear({0, 120}, kWrapLight, {0, 240}, kWrapDark), kInk, kRim);
  p.Fill(shape::RoundedRect(112, 120, 32, 120, 0), Paint::Linear({0, 120}, kGoldLight, {0, 240}, kGoldDark));
  p.Fill(shape::RoundedRect(52, 132, 10, 96, 5), kShine);
}

void PaintLid(SpritePainter& p, Vec2 offset) {
  auto lid = shape::Translate(shape::RoundedRect(28, 84, 200, 44, 10), offset);
  p.FillOutlined(lid, Paint::Linear({0, 84 + offset.y}, kWrapLight, {0, 128 + offset.y}, kWrapDark), kInk, kRim);
  p.Fill(shape::Translate(shape::RoundedRect(110, 84, 36, 44, 0), offset), kGoldLight);
  // The bow: two loops and a knot.
  for (float side : {-1.0f, 1.0f}) {
    auto loop = shape::Translate(shape::Ellipse({128 + side * 34, 62}, {34, 22}), offset);
    p.FillOutlined(loop, Paint::Linear({0, 40 + offset.y}, kGoldLight, {0, 84 + offset.y}, kGoldDark), kInk, 5);
    p.Fill(shape::Translate(shape::Ellipse({128 + side * 34, 62}, {14, 8}), offset), kGoldDeep);
  }
  p.FillOutlined(shape::Translate(shape::Circle({128, 70}, 16), offset), Paint::Solid(kGoldLight), kInk, 5);
}

ImagePtr PaintClosed() {
  SpritePainter p(kSize, kSize);
  PaintBody(p);
  PaintLid(p, {0, 0});
  return p.Finish();
}

ImagePtr PaintOpened() {
  SpritePainter p(kSize, kSize);
  // Light pouring out of the open box.
  for (int ray = 0; ray < 7; ++ray) {
    const float a = (-60.0f + 20.0f * static_cast<float>(ray)) * kDegToRad;
    const Vec2 tip{128 + std::sin(a) * 150, 118 - std::cos(a) * 150};
    p.Fill(shape::Polygon({{118, 122}, {138, 122}, tip + Vec2{std::cos(a) * 14, std::sin(a) * 14},
                           tip - Vec2{std::cos(a) * 14, std::sin(a) * 14}}),
           kGoldLight.WithAlpha(0.55f));
  }
  p.FillCircle({128, 118}, 46, kWhite.WithAlpha(0.6f));
  PaintBody(p);
  PaintLid(p, {-62, -70});
  return p.Finish();
}

}  // namespace

ImagePtr GiftBoxClosedSprite() {
  static const ImagePtr sprite = PaintClosed();
  return sprite;
}

ImagePtr GiftBoxOpenedSprite() {
  static const ImagePtr sprite = PaintOpened();
  return sprite;
}

}  // namespace brontor
