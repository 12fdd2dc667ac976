#include "game/scene/upgrade_panel.h"

#include "game/scene/sprites/game_sprites.h"
#include "game/scene/upgrade_card_look.h"
#include "game/scene/ui_kit.h"

namespace brontor {

using namespace ui_kit;

namespace {
constexpr Vec2 kCardSize{460, 280};
constexpr float kCardGap = 30;
constexpr Vec2 kBarSize{386, 24};

}  // namespace

UpgradeCardParts BuildUpgradeCard(Engine& e, Object* parent, const UpgradeCardNames& names, Vec2 position, Upgrade kind,
                                  std::function<int()> car) {
  UpgradeCardParts parts;
  Object* card = Box(e, parent, names.card, kCenter, position, kCardSize);
  Skin(AddImage(card, palette::kInk.WithAlpha(0.82f)), "Panel");
  Skin(AddImage(Box(e, card, "Icon", kTopLeft, {62, -58}, {76, 76}), Color::White()), names.icon);
  AddLabel(Box(e, card, "Title", kTopLeft, {110, -58}, {320, 70}, {0, 0.5f}), names.title, 52, palette::kWhite,
           TextAnchor::MiddleLeft);
  Object* track = Box(e, card, "Bar", kTop, {0, -135}, {400, 38});
  Skin(AddImage(track, palette::kInk), "BarBack");
  parts.bar = Skin(AddImage(Box(e, track, names.bar, kCenter, {0, 0}, kBarSize), palette::kGreen), "BarFill");
  parts.bar->fillMethod = FillMethod::Horizontal;
  Object* pips = Box(e, track, "Pips", kCenter, {0, 0}, kBarSize);
  Object* flash = Box(e, pips, "Flash", {0, 0.5f}, {0, 0}, {0, kBarSize.y});
  AddImage(flash, palette::kWhite.WithAlpha(0));
  flash->SetActive(false);
  Object* buy = Box(e, card, names.button, kBottom, {0, 70}, {400, 104});
  parts.button = AddButton(e, buy, palette::kYellow, nullptr, "", 0, nullptr);
  Skin(buy->GetComponent<Image>(), "Button");
  parts.price = AddLabel(Fill(e, buy, names.price), "Upgrade $200", 44, palette::kInk, TextAnchor::MiddleCenter, 0);
  parts.price->bestFit = true;
  // What keeps the step from being bought, on a red tag in the key's lower half.
  Object* need = Box(e, buy, "Need", kBottom, {0, 40}, {250, 40});
  Skin(AddImage(need, palette::kRed), "Button");
  Text* needLabel = AddLabel(Fill(e, need, "Label"), "", text_size::kCaption, palette::kWhite, TextAnchor::MiddleCenter, 0);
  needLabel->bestFit = true;
  need->SetActive(false);

  auto* look = card->AddComponent<UpgradeCardLook>();
  look->kind = kind;
  look->Car = std::move(car);
  look->Bar = parts.bar;
  look->Pips = pips->GetComponent<RectTransform>();
  look->Flash = flash->GetComponent<Image>();
  look->BuyButton = parts.button;
  look->Price = parts.price;
  look->Need = needLabel;
  return parts;
}

UpgradeCards BuildUpgradeCards(Engine& e, Object* parent, Vec2 centre, UpgradeFieldNames names, std::function<int()> car) {
  const bool run = names == UpgradeFieldNames::RunController;
  const float dx = (kCardSize.x + kCardGap) / 2;
  UpgradeCards cards;
  cards.speed = BuildUpgradeCard(
      e, parent, {"SpeedUpgrade", "SPEED", "Nitro", "SpeedLevelImage", "SpeedUpgradeButton", run ? "speedUpgradeText" : "SpeedUpgradeText"},
      centre + Vec2{-dx, 0}, Upgrade::Speed, car);
  cards.fuel = BuildUpgradeCard(
      e, parent, {"FuelUpgrade", "FUEL", "FuelCan", "FuelLevelImage", "FuelUpgradeButton", run ? "fuelUpgradeText" : "FuelUpgradeText"},
      centre + Vec2{dx, 0}, Upgrade::Fuel, car);
  return cards;
}

}  // namespace brontor
