#include "game/scene/hint_sprites.h"

#include "platform/ui/sprite_painter.h"

namespace brontor {
namespace {
const Color kInk = Color::FromRgb8(18, 15, 36);
const Color kWhite = Color::White();
const Color kYellow = Color::FromRgb8(255, 204, 30);
const Color kCyan = Color::FromRgb8(64, 216, 255);

void ArrowHead(SpritePainter& p, Vec2 tip, float dir, float size, Color c) {
  p.FillPolygon({tip, tip + Vec2{-dir * size, -size * 0.7f}, tip + Vec2{-dir * size, size * 0.7f}}, c);
}
}  // namespace

ImagePtr PaintSwipeHint() {
  SpritePainter p(420, 300);
  // Arrows first so the hand sits over them.
  for (float dir : {-1.0f, 1.0f}) {
    Vec2 from{210 + dir * 60, 90}, to{210 + dir * 180, 90};
    p.FillOutlined(shape::Line(from, to, 18), Paint::Solid(kYellow), kInk, 6);
    ArrowHead(p, to + Vec2{dir * 22, 0}, dir, 40, kInk);
    ArrowHead(p, to + Vec2{dir * 14, 0}, dir, 30, kYellow);
  }
  // A pointing finger on a rounded palm.
  Shape finger = shape::RoundedRect(185, 40, 50, 150, 25);
  Shape palm = shape::RoundedRect(150, 150, 130, 130, 40);
  p.FillOutlined(shape::Union(finger, palm), Paint::Solid(kWhite), kInk, 8);
  p.Fill(shape::RoundedRect(198, 52, 24, 30, 10), Color::FromRgb8(255, 220, 200));
  return p.Finish();
}

ImagePtr PaintTiltHint() {
  SpritePainter p(420, 300);
  // The phone, tipped to the right.
  const float c = 0.94f, s = 0.34f;  // cos and sin of 20 degrees
  auto rot = [&](Vec2 v) { return Vec2{210 + v.x * c - v.y * s, 160 + v.x * s + v.y * c}; };
  std::vector<Vec2> body = {rot({-70, -120}), rot({70, -120}), rot({70, 120}), rot({-70, 120})};
  std::vector<Vec2> screen = {rot({-55, -95}), rot({55, -95}), rot({55, 90}), rot({-55, 90})};
  p.FillOutlined(shape::Polygon(body), Paint::Solid(kWhite), kInk, 8);
  p.Fill(shape::Polygon(screen), Paint::Linear({210, 60}, kCyan, {210, 260}, Color::FromRgb8(60, 90, 200)));
  // Curved arrows on both sides.
  for (float dir : {-1.0f, 1.0f}) {
    Vec2 a{210 + dir * 120, 70}, b{210 + dir * 165, 150}, tip{210 + dir * 150, 220};
    p.FillOutlined(shape::Union(shape::Line(a, b, 16), shape::Line(b, tip, 16)), Paint::Solid(kYellow), kInk, 5);
  }
  return p.Finish();
}

// A garage: a wide building under a low roof, its roll-up door half open on a car's nose.
ImagePtr PaintGarageIcon() {
  SpritePainter p(128, 128);
  p.FillOutlined(shape::Circle({64, 64}, 56), Paint::Linear({64, 8}, Color::FromRgb8(255, 120, 60), {64, 120}, Color::FromRgb8(220, 40, 70)), kInk, 6);
  const Color door = Color::FromRgb8(70, 78, 100), slat = Color::FromRgb8(120, 128, 150);
  p.Fill(shape::Polygon({{64, 24}, {104, 48}, {104, 56}, {24, 56}, {24, 48}}), kWhite);
  p.Fill(shape::RoundedRect(30, 54, 68, 44, 3), kWhite);
  p.Fill(shape::RoundedRect(38, 62, 52, 36, 2), door);
  for (float y : {66.0f, 72.0f}) p.Fill(shape::RoundedRect(40, y, 48, 2.5f, 1), slat);
  // The car under the raised door: its bonnet, headlights and wheels.
  p.Fill(shape::RoundedRect(42, 78, 44, 14, 5), Color::FromRgb8(60, 150, 255));
  p.Fill(shape::RoundedRect(46, 82, 8, 5, 2), kWhite);
  p.Fill(shape::RoundedRect(74, 82, 8, 5, 2), kWhite);
  p.Fill(shape::RoundedRect(44, 91, 10, 7, 2), kInk);
  p.Fill(shape::RoundedRect(74, 91, 10, 7, 2), kInk);
  return p.Finish();
}

ImagePtr PaintLevelBadge() {
  SpritePainter p(256, 256);
  p.FillOutlined(shape::Circle({128, 128}, 112), Paint::Linear({128, 16}, Color::FromRgb8(255, 90, 90), {128, 240}, Color::FromRgb8(180, 20, 50)), kInk, 10);
  p.Fill(shape::Ring({128, 128}, 96, 8), Color(1, 1, 1, 0.35f));
  return p.Finish();
}

}  // namespace brontor
