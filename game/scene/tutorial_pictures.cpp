#include "game/scene/tutorial_pictures.h"

#include <cmath>

#include "platform/core/math.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {
namespace {

const Color kInk = Color::FromRgb8(18, 15, 36);
const Color kSkin = Color::FromRgb8(255, 226, 204);
const Color kSkinShade = Color::FromRgb8(236, 188, 160);
const Color kYellow = Color::FromRgb8(255, 204, 30);
const Color kCyan = Color::FromRgb8(64, 216, 255);
const Color kBlue = Color::FromRgb8(60, 90, 200);

// An arrowhead whose tip points along `dir` (a unit vector).
void Head(SpritePainter& p, Vec2 tip, Vec2 dir, float size, Color fill, float rim) {
  const Vec2 side{-dir.y, dir.x};
  auto corners = [&](float s) {
    return std::vector<Vec2>{tip + dir * (s - size), tip - dir * size * 0.9f + side * s * 0.75f,
                             tip - dir * size * 0.9f - side * s * 0.75f};
  };
  if (rim > 0) p.FillPolygon(corners(size + rim), kInk);
  p.FillPolygon(corners(size), fill);
}

}  // namespace

ImagePtr PaintPointingHand() {
  SpritePainter p(200, 260);
  Shape finger = shape::RoundedRect(78, 12, 48, 150, 24);
  Shape palm = shape::RoundedRect(52, 118, 120, 128, 40);
  Shape curled = shape::RoundedRect(120, 120, 56, 70, 24);
  Shape thumb = shape::Line({70, 186}, {30, 138}, 40);
  Shape hand = shape::Union(shape::Union(finger, palm), shape::Union(curled, thumb));
  p.FillOutlined(hand, Paint::Linear({100, 12}, kSkin, {100, 246}, kSkinShade), kInk, 8);
  // The nail and the knuckles of the curled fingers.
  p.Fill(shape::RoundedRect(90, 22, 24, 30, 10), Color::White());
  p.DrawLine({128, 150}, {166, 150}, 5, kInk);
  p.DrawLine({128, 172}, {162, 172}, 5, kInk);
  return p.Finish();
}

ImagePtr PaintSwipeTrack() {
  SpritePainter p(480, 120);
  const Vec2 left{70, 60}, right{410, 60};
  p.FillOutlined(shape::Line(left, right, 20), Paint::Solid(kYellow), kInk, 6);
  Head(p, {28, 60}, {-1, 0}, 44, kYellow, 7);
  Head(p, {452, 60}, {1, 0}, 44, kYellow, 7);
  return p.Finish();
}

ImagePtr PaintPhone() {
  SpritePainter p(200, 320);
  p.FillOutlined(shape::RoundedRect(20, 10, 160, 300, 26), Paint::Solid(Color::White()), kInk, 8);
  p.Fill(shape::RoundedRect(36, 40, 128, 226, 8), Paint::Linear({100, 40}, kCyan, {100, 266}, kBlue));
  // A road on the screen, so it reads as this game's phone.
  p.FillPolygon({{88, 60}, {112, 60}, {150, 266}, {50, 266}}, Color::FromRgb8(70, 70, 86));
  p.DrawLine({100, 80}, {100, 110}, 5, Color::White());
  p.DrawLine({100, 150}, {100, 190}, 6, Color::White());
  p.DrawLine({100, 226}, {100, 262}, 7, Color::White());
  p.FillCircle({100, 288}, 12, kInk);
  return p.Finish();
}

ImagePtr PaintTiltArc() {
  SpritePainter p(480, 200);
  const Vec2 centre{240, 330};
  const float radius = 280;
  // The top of a ring, cut off where the arrowheads sit.
  Shape band = shape::Intersect(shape::Ring(centre, radius, 20), shape::RoundedRect(70, 0, 340, 200, 0));
  p.FillOutlined(band, Paint::Solid(kYellow), kInk, 6);
  for (float side : {-1.0f, 1.0f}) {
    // Where the cut meets the ring, and the ring's direction there.
    const float x = 240 + side * 176;
    const float y = centre.y - std::sqrt(radius * radius - (x - 240) * (x - 240));
    Vec2 along{side * (centre.y - y), side * (x - 240)};
    along = along * (1 / along.Length());
    Head(p, Vec2{x, y} + along * 40, along, 44, kYellow, 7);
  }
  return p.Finish();
}

}  // namespace brontor
