#include "game/scene/garage_panel.h"

#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"

namespace brontor {

using namespace ui_kit;

namespace {

Button* CardButton(Engine& e, Object* card, const char* name, Vec2 position, Vec2 size, Color color, const char* label,
                   Object** object = nullptr) {
  Object* o = Box(e, card, name, kBottom, position, size);
  Button* button = AddButton(e, o, color, nullptr, label, 60, nullptr);
  Skin(o->GetComponent<Image>(), "Button");
  if (object) *object = o;
  return button;
}

void BuildPicture(Engine& e, Object* card, CarDetailsParts& parts) {
  Object* frame = Box(e, card, "PictureFrame", kTop, {0, -330}, {820, 470});
  Skin(AddImage(frame, palette::kInk.WithAlpha(0.85f)), "Panel");
  Object* picture = Box(e, frame, "CarImage", kCenter, {0, 0}, {780, 430});
  parts.CarImage = AddImage(picture, Color::White());
  parts.CarImage->preserveAspect = true;
  AddImage(Fill(e, picture, "Shade"), palette::kInk.WithAlpha(0.6f));
  BuildDiamondPrice(e, picture, "Price", kBottom, {0, 50}, 64);
  Skin(AddImage(Box(e, picture, "Lock", kCenter, {0, 30}, {170, 170}), Color::White()), "Lock");
}

void BuildNoDiamondPanel(Engine& e, Object* canvas, CarDetailsParts& parts) {
  parts.NoDiamondPanel = Modal(e, canvas, "NoDiamondPanel", 640, 860);
  Object* card = parts.NoDiamondPanel->Child(0);
  Skin(AddImage(Box(e, card, "Diamond", kTop, {0, -120}, {140, 140}), Color::White()), "Diamond");
  AddLabel(Box(e, card, "Title", kTop, {0, -260}, {800, 90}), "NOT ENOUGH DIAMONDS", 60, palette::kRed);
  AddLabel(Box(e, card, "Message", kTop, {0, -370}, {760, 120}), "Smash your way to more diamonds on the road!", 44);
  parts.noDiamondButton = CardButton(e, card, "NoButton", {0, 100}, {400, 140}, palette::kCyan, "OK");
  parts.NoDiamondPanel->SetActive(false);
}

}  // namespace

CarDetailsParts BuildCarDetailsPanel(Engine& e, Object* canvas) {
  CarDetailsParts parts;
  parts.CarDetailsPanel = Modal(e, canvas, "CarDetailsPanel", 1420, 960);
  Object* card = parts.CarDetailsPanel->Child(0);
  AddLabel(Box(e, card, "Title", kTop, {0, -60}, {880, 90}), "CAR DETAILS", 70, palette::kYellow, TextAnchor::MiddleCenter, 5);
  BuildPicture(e, card, parts);
  parts.unlockButton = CardButton(e, card, "UnlockButton", {0, 765}, {520, 130}, palette::kCyan, "UNLOCK", &parts.UnlockButton);
  parts.upgrades = BuildUpgradeCards(e, card, {0, -200}, UpgradeFieldNames::Garage);
  Object* coins = Box(e, card, "Coins", kBottom, {0, 260}, {500, 80});
  Skin(AddImage(Box(e, coins, "Coin", {0, 0.5f}, {40, 0}, {70, 70}), Color::White()), "Coin");
  parts.TotalCoinsText = AddLabel(Box(e, coins, "TotalCoinsText", {0, 0.5f}, {95, 0}, {400, 80}, {0, 0.5f}), "$0", 56,
                                  palette::kYellow, TextAnchor::MiddleLeft);
  parts.backButton = CardButton(e, card, "BackButton", {-230, 110}, {400, 140}, palette::kOrange, "BACK");
  parts.okButton = CardButton(e, card, "DetailsOkButton", {230, 110}, {400, 140}, palette::kGreen, "OK");
  parts.CarDetailsPanel->SetActive(false);
  BuildNoDiamondPanel(e, canvas, parts);
  return parts;
}

}  // namespace brontor
