#include <cmath>

#include "game/scene/sprites/game_sprites.h"
#include "game/scene/sprites/sprite_style.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {

using namespace sprite_style;

namespace {

// Button symbols are white inside the dark rim so a button's tint colours them.
const Paint kSymbol = Paint::Linear({0, 16}, kWhite, {0, 112}, kPaleGrey);

Shape Note() {
  auto heads = shape::Union(shape::Ellipse({38, 96}, {16, 12}), shape::Ellipse({90, 84}, {16, 12}));
  auto stems = shape::Union(shape::RoundedRect(46, 26, 9, 72, 3), shape::RoundedRect(98, 14, 9, 72, 3));
  auto beam = shape::Polygon({{46, 26}, {107, 14}, {107, 34}, {46, 46}});
  return shape::Union(heads, shape::Union(stems, beam));
}

// A cog of eight teeth around a hole.
Shape Gear() {
  Shape cog = shape::Circle({64, 64}, 36);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4;
    const Vec2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
    const Vec2 base = Vec2{64, 64} + along * 30.0f, tip = Vec2{64, 64} + along * 52.0f;
    cog = shape::Union(cog, shape::Polygon({base + across * 11.0f, tip + across * 8.0f, tip - across * 8.0f,
                                            base - across * 11.0f}));
  }
  return shape::Subtract(cog, shape::Circle({64, 64}, 15));
}

}  // namespace

ImagePtr PaintGear() {
  SpritePainter p(kIconSize, kIconSize);
  p.FillOutlined(Gear(), kSymbol, kInk, kRim);
  return p.Finish();
}

ImagePtr PaintKnob() {
  SpritePainter p(kIconSize, kIconSize);
  p.FillOutlined(shape::Circle({64, 64}, 54), Paint::Linear({0, 10}, kWhite, {0, 118}, kPaleGrey), kInk, kRim);
  p.Fill(shape::Ellipse({64, 38}, {30, 12}), kShine);
  return p.Finish();
}

ImagePtr PaintPause() {
  SpritePainter p(kIconSize, kIconSize);
  auto bars = shape::Union(shape::RoundedRect(28, 20, 26, 88, 7), shape::RoundedRect(74, 20, 26, 88, 7));
  p.FillOutlined(bars, kSymbol, kInk, kRim);
  return p.Finish();
}

ImagePtr PaintPlay() {
  SpritePainter p(kIconSize, kIconSize);
  // Rounded by shrinking the triangle and growing it back.
  auto tri = shape::Grow(shape::Polygon({{38, 26}, {100, 64}, {38, 102}}), 8);
  p.FillOutlined(tri, kSymbol, kInk, kRim);
  return p.Finish();
}

ImagePtr PaintMusicOn() {
  SpritePainter p(kIconSize, kIconSize);
  p.FillOutlined(Note(), kSymbol, kInk, kRim);
  return p.Finish();
}

ImagePtr PaintMusicOff() {
  SpritePainter p(kIconSize, kIconSize);
  p.FillOutlined(Note(), kSymbol, kInk, kRim);
  auto slash = shape::Line({18, 18}, {110, 110}, 12);
  p.FillOutlined(slash, Paint::Solid(kStop), kInk, 5);
  return p.Finish();
}

ImagePtr PaintLock() {
  SpritePainter p(kIconSize, kIconSize);
  auto shackle = shape::Intersect(shape::Ring({64, 52}, 26, 14), shape::RoundedRect(0, 0, 128, 64, 0));
  auto legs = shape::Union(shape::RoundedRect(31, 50, 14, 16, 0), shape::RoundedRect(83, 50, 14, 16, 0));
  auto ring = shape::Union(shackle, legs);
  p.FillOutlined(ring, Paint::Linear({0, 20}, kSteelLight, {0, 70}, kSteelDark), kInk, kRim);
  auto body = shape::RoundedRect(20, 58, 88, 60, 12);
  p.FillOutlined(body, Paint::Linear({64, 58}, kGoldLight, {64, 118}, kGoldDark), kInk, kRim);
  auto keyhole = shape::Union(shape::Circle({64, 82}, 9), shape::Polygon({{58, 84}, {70, 84}, {73, 104}, {55, 104}}));
  p.Fill(keyhole, kInk);
  p.Fill(shape::RoundedRect(28, 64, 8, 46, 4), kShine);
  return p.Finish();
}

ImagePtr PaintArrow() {
  SpritePainter p(kIconSize, kIconSize);
  std::vector<Vec2> arrow{{18, 48}, {66, 48}, {66, 20}, {112, 64}, {66, 108}, {66, 80}, {18, 80}};
  p.FillOutlined(shape::Polygon(arrow), kSymbol, kInk, kRim);
  return p.Finish();
}

}  // namespace brontor
