#include "game/scene/sprites/game_sprites.h"
#include "game/scene/sprites/sprite_style.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {

using namespace sprite_style;

ImagePtr PaintCoin() {
  SpritePainter p(kIconSize, kIconSize);
  Vec2 c{64, 64};
  p.FillOutlined(shape::Circle(c, 52), Paint::Linear({64, 12}, kGoldLight, {64, 116}, kGoldDark), kInk, kRim);
  p.Fill(shape::Ring(c, 40, 6), kGoldDeep);
  // The raised slot of an arcade coin.
  p.Fill(shape::RoundedRect(54, 34, 20, 60, 10), kGoldDeep);
  p.Fill(shape::RoundedRect(52, 32, 18, 58, 9), kGoldLight);
  p.Fill(shape::Line({34, 46}, {44, 32}, 7), kShine);
  return p.Finish();
}

ImagePtr PaintDiamond() {
  SpritePainter p(kIconSize, kIconSize);
  std::vector<Vec2> gem{{14, 46}, {38, 18}, {90, 18}, {114, 46}, {64, 114}};
  p.FillOutlined(shape::Polygon(gem), Paint::Linear({64, 18}, kGemMid, {64, 114}, kGemDark), kInk, kRim);
  // Crown and facets.
  p.Fill(shape::Polygon({{14, 46}, {38, 18}, {90, 18}, {114, 46}}), kGemLight);
  p.Fill(shape::Polygon({{40, 46}, {88, 46}, {64, 112}}), kGemMid);
  p.Fill(shape::Polygon({{38, 18}, {52, 46}, {64, 18}}), kWhite.WithAlpha(0.7f));
  for (auto [a, b] : {std::pair<Vec2, Vec2>{{14, 46}, {114, 46}}, {{38, 18}, {52, 46}}, {{90, 18}, {76, 46}},
                      {{64, 18}, {52, 46}}, {{64, 18}, {76, 46}}, {{40, 46}, {64, 112}}, {{88, 46}, {64, 112}}})
    p.DrawLine(a, b, 3, kInk.WithAlpha(0.8f));
  return p.Finish();
}

ImagePtr PaintFuelCan() {
  SpritePainter p(kIconSize, kIconSize);
  // Body with a handle hole, and a spout at the top right.
  auto body = shape::Subtract(shape::Union(shape::RoundedRect(22, 26, 76, 92, 12), shape::RoundedRect(22, 14, 46, 30, 10)),
                              shape::RoundedRect(32, 20, 26, 12, 5));
  auto spout = shape::Polygon({{80, 30}, {98, 8}, {110, 16}, {96, 38}});
  p.Fill(shape::Grow(spout, kRim), kInk);
  p.FillOutlined(body, Paint::Linear({22, 26}, kFuelLight, {98, 118}, kFuelDark), kInk, kRim);
  p.Fill(spout, kSteelDark);
  // The pressed cross on the side.
  p.DrawLine({36, 56}, {84, 104}, 8, kFuelDark);
  p.DrawLine({84, 56}, {36, 104}, 8, kFuelDark);
  p.Fill(shape::RoundedRect(28, 50, 8, 40, 4), kShine);
  return p.Finish();
}

ImagePtr PaintNitro() {
  SpritePainter p(kIconSize, kIconSize);
  auto bottle = shape::Union(shape::RoundedRect(34, 36, 60, 86, 18), shape::RoundedRect(50, 16, 28, 28, 6));
  p.FillOutlined(bottle, Paint::Linear({34, 0}, kNitroLight, {94, 0}, kNitroDark), kInk, kRim);
  // Valve cap and a lightning bolt.
  p.FillOutlined(shape::RoundedRect(44, 8, 40, 14, 6), Paint::Solid(kSteelLight), kInk, 4);
  std::vector<Vec2> bolt{{70, 48}, {48, 84}, {62, 84}, {56, 110}, {82, 72}, {67, 72}, {76, 48}};
  p.FillOutlined(shape::Polygon(bolt), Paint::Solid(kBolt), kInk, 3);
  p.Fill(shape::RoundedRect(40, 46, 8, 56, 4), kShine);
  return p.Finish();
}

}  // namespace brontor
