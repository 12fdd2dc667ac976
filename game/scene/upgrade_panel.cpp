#include "game/scene/upgrade_panel.h"

#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"

namespace brontor {

using namespace ui_kit;

namespace {
constexpr Vec2 kCardSize{460, 280};
constexpr float kCardGap = 30;
}  // namespace

UpgradeCardParts BuildUpgradeCard(Engine& e, Object* parent, const UpgradeCardNames& names, Vec2 position) {
  UpgradeCardParts parts;
  Object* card = Box(e, parent, names.card, kCenter, position, kCardSize);
  Skin(AddImage(card, palette::kInk.WithAlpha(0.82f)), "Panel");
  Skin(AddImage(Box(e, card, "Icon", kTopLeft, {62, -58}, {76, 76}), Color::White()), names.icon);
  AddLabel(Box(e, card, "Title", kTopLeft, {110, -58}, {320, 70}, {0, 0.5f}), names.title, 52, palette::kWhite,
           TextAnchor::MiddleLeft);
  Object* track = Box(e, card, "Bar", kTop, {0, -135}, {400, 38});
  Skin(AddImage(track, palette::kInk), "BarBack");
  parts.bar = Skin(AddImage(Box(e, track, names.bar, kCenter, {0, 0}, {386, 24}), palette::kGreen), "BarFill");
  parts.bar->fillMethod = FillMethod::Horizontal;
  Object* buy = Box(e, card, names.button, kBottom, {0, 70}, {400, 104});
  parts.button = AddButton(e, buy, palette::kYellow, nullptr, "", 0, nullptr);
  Skin(buy->GetComponent<Image>(), "Button");
  parts.price = AddLabel(Fill(e, buy, names.price), "Upgrade $200", 44, palette::kInk, TextAnchor::MiddleCenter, 0);
  return parts;
}

UpgradeCards BuildUpgradeCards(Engine& e, Object* parent, Vec2 centre, UpgradeFieldNames names) {
  const bool run = names == UpgradeFieldNames::RunController;
  const float dx = (kCardSize.x + kCardGap) / 2;
  UpgradeCards cards;
  cards.speed = BuildUpgradeCard(
      e, parent, {"SpeedUpgrade", "SPEED", "Nitro", "SpeedLevelImage", "SpeedUpgradeButton", run ? "speedUpgradeText" : "SpeedUpgradeText"},
      centre + Vec2{-dx, 0});
  cards.fuel = BuildUpgradeCard(
      e, parent, {"FuelUpgrade", "FUEL", "FuelCan", "FuelLevelImage", "FuelUpgradeButton", run ? "fuelUpgradeText" : "FuelUpgradeText"},
      centre + Vec2{dx, 0});
  return cards;
}

}  // namespace brontor
