#include "game/scene/garage_panel.h"

#include "game/scene/car_name_label.h"
#include "game/scene/shown_with.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "platform/ui/button.h"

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
  Object* title = Box(e, card, "Title", kTop, {0, -260}, {800, 90});
  AddLabel(title, "NOT ENOUGH DIAMONDS", 60, palette::kRed);
  // Under larger text the card widens for its title to keep one line.
  WhenLargeText(card, {0, 0}, {1000, 640});
  WhenLargeText(title, {0, -260}, {960, 90});
  AddLabel(Box(e, card, "Message", kTop, {0, -370}, {760, 120}), "Smash your way to more diamonds on the road!", 44);
  parts.noDiamondButton = CardButton(e, card, "NoButton", {0, 100}, {400, 140}, palette::kCyan, "OK");
  parts.noDiamondButton->pressedByBack = true;
  parts.NoDiamondPanel->SetActive(false);
}

}  // namespace

CarDetailsParts BuildCarDetailsPanel(Engine& e, Object* canvas, std::function<int()> shownCar) {
  CarDetailsParts parts;
  parts.CarDetailsPanel = Modal(e, canvas, "CarDetailsPanel", 1420, 960);
  Object* card = parts.CarDetailsPanel->Child(0);
  // The card is titled with the car it shows.
  Text* title = AddLabel(Box(e, card, "Title", kTop, {0, -60}, {880, 90}), "CAR DETAILS", text_size::kCardTitle,
                         palette::kYellow, TextAnchor::MiddleCenter, 5);
  auto* name = title->GetObject().AddComponent<CarNameLabel>();
  name->Car = shownCar;
  name->Label = title;
  BuildPicture(e, card, parts);
  parts.unlockButton = CardButton(e, card, "UnlockButton", {0, 765}, {520, 130}, palette::kCyan, "UNLOCK", &parts.UnlockButton);
  parts.upgrades = BuildUpgradeCards(e, card, {0, -200}, UpgradeFieldNames::Garage, shownCar);
  // The coins the upgrades are paid from, said as such.
  Object* coins = Box(e, card, "Coins", kBottom, {0, 260}, {760, 80});
  AddLabel(Box(e, coins, "Caption", {0, 0.5f}, {0, 0}, {330, 80}, {0, 0.5f}), "YOU HAVE", text_size::kBody,
           palette::kWhite, TextAnchor::MiddleRight, 3);
  Skin(AddImage(Box(e, coins, "Coin", {0, 0.5f}, {385, 0}, {70, 70}), Color::White()), "Coin");
  parts.TotalCoinsText = AddLabel(Box(e, coins, "TotalCoinsText", {0, 0.5f}, {430, 0}, {330, 80}, {0, 0.5f}), "$0", 56,
                                  palette::kYellow, TextAnchor::MiddleLeft);
  // A car still locked has nothing to upgrade yet: its buttons and the coins give way to a word
  // on how to get it, for exactly as long as its unlock button is up.
  Object* note = Box(e, card, "LockedNote", kBottom, {0, 250}, {860, 110});
  AddLabel(note, "Unlock this car with diamonds to upgrade it", text_size::kBody, palette::kCyan,
           TextAnchor::MiddleCenter, 3);
  note->SetActive(false);
  auto* locked = parts.UnlockButton->AddComponent<ShownWith>();
  locked->Followers.emplace_back(note);
  locked->Opposites = {Ref<Object>(coins), Ref<Object>(&parts.upgrades.speed.button->GetObject()),
                       Ref<Object>(&parts.upgrades.fuel.button->GetObject())};
  parts.backButton = CardButton(e, card, "BackButton", {-230, 110}, {400, 140}, palette::kOrange, "BACK");
  parts.backButton->pressedByBack = true;
  parts.okButton = CardButton(e, card, "DetailsOkButton", {230, 110}, {400, 140}, palette::kGreen, "OK");
  parts.CarDetailsPanel->SetActive(false);
  BuildNoDiamondPanel(e, canvas, parts);
  return parts;
}

}  // namespace brontor
