#include "game/scene/sprites/game_sprites.h"
#include "game/scene/sprites/sprite_style.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {

using namespace sprite_style;

// Panels and buttons are white so the scene tints them; they are drawn sliced, so only their
// corners and rims need pixels.

ImagePtr PaintPanel() {
  SpritePainter p(96, 96);
  auto box = shape::RoundedRect(5, 5, 86, 86, 24);
  p.FillOutlined(box, Paint::Linear({0, 5}, kWhite, {0, 91}, kPaleGrey), kInk, 5);
  return p.Finish();
}

ImagePtr PaintButton() {
  SpritePainter p(96, 96);
  // An arcade key: a face over a darker lip along the bottom.
  p.FillOutlined(shape::RoundedRect(5, 5, 86, 86, 22), Paint::Solid(kSteelDark), kInk, 5);
  p.Fill(shape::RoundedRect(5, 5, 86, 74, 22), Paint::Linear({0, 5}, kWhite, {0, 79}, kPaleGrey));
  p.Fill(shape::RoundedRect(16, 11, 64, 10, 5), kShine);
  return p.Finish();
}

ImagePtr PaintBarFill() {
  // Stretched by fills, so it has no corners: a bright band over a deeper base.
  SpritePainter p(32, 32);
  p.Fill(shape::RoundedRect(0, 0, 32, 32, 0), Paint::Linear({0, 0}, kWhite, {0, 32}, kPaleGrey));
  p.Fill(shape::RoundedRect(0, 5, 32, 7, 0), kShine);
  p.Fill(shape::RoundedRect(0, 26, 32, 6, 0), Color(0, 0, 0, 0.18f));
  return p.Finish();
}

ImagePtr PaintBarBack() {
  SpritePainter p(64, 64);
  p.FillOutlined(shape::RoundedRect(4, 4, 56, 56, 16), Paint::Solid(Color::FromRgb8(0x2a, 0x2a, 0x44)), kInk, 4);
  return p.Finish();
}

}  // namespace brontor
