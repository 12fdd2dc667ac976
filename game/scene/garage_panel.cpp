#include "game/scene/garage_panel.h"

#include "game/garage/car_shop_manager.h"
#include "game/scene/car_name_label.h"
#include "game/scene/car_pictures.h"
#include "game/scene/garage_tiles.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "platform/ui/outline.h"

namespace brontor {

using namespace ui_kit;

namespace {


constexpr Vec2 kSlotSize{470, 318};
constexpr float kFirstRow = -178, kRowPitch = 332;
constexpr float kRim = 8;
// A locked car shows as a dark silhouette until the garage turns its tile white.
constexpr Color kLockedTint{0.12f, 0.11f, 0.2f, 1};
constexpr Color kCaption{0.62f, 0.66f, 0.8f, 1};

// One of the tile's three figures: a small caption over its value.
// Under larger text the drain's value ("2.25/s") takes the room the shorter two give up.
Text* Stat(Engine& e, Object* slot, const char* name, const char* caption, float x, float largeX, float largeWidth) {
  // Each with room for its words at the larger text's size.
  Object* stat = Box(e, slot, name, kBottom, {x, 50}, {146, 96});
  WhenLargeText(stat, {largeX, 50}, {largeWidth, 96});
  Object* captionBox = Box(e, stat, "Caption", kTop, {0, -17}, {146, 34});
  WhenLargeText(captionBox, {0, -17}, {largeWidth, 34});
  AddLabel(captionBox, caption, text_size::kCaption, kCaption, TextAnchor::MiddleCenter,
           0);
  Object* valueBox = Box(e, stat, "Value", kBottom, {0, 28}, {146, 56});
  WhenLargeText(valueBox, {0, 28}, {largeWidth, 56});
  Text* value = AddLabel(valueBox, "0", text_size::kBody);
  value->bestFit = true;
  return value;
}

Object* BuildTile(Engine& e, Object* card, int car, Button*& button, GarageTiles::Tile& look) {
  const int column = car % 2, row = car / 2;
  const Vec2 at{column == 0 ? -245.0f : 245.0f, kFirstRow - kSlotSize.y / 2 - kRowPitch * static_cast<float>(row)};
  Object* inUse = Box(e, card, "InUseRim" + std::to_string(car), kTop, at, kSlotSize + Vec2{kRim * 2, kRim * 2});
  Skin(AddImage(inUse, palette::kCyan), "Panel");
  inUse->SetActive(false);
  look.rim = inUse;
  Object* slot = Box(e, card, "Slot" + std::to_string(car), kTop, at, kSlotSize);
  Skin(AddImage(slot, palette::kInk), "Panel");
  AddLabel(Box(e, slot, "Name", kTopLeft, {24, -34}, {280, 48}, {0, 0.5f}), CarName(car), text_size::kSmall,
           palette::kWhite, TextAnchor::MiddleLeft, 3)
      ->bestFit = true;
  Object* badge = Box(e, slot, "InUse", kTopRight, {-16, -34}, {140, 44}, {1, 0.5f});
  Skin(AddImage(badge, palette::kCyan), "Button");
  AddLabel(Fill(e, badge, "Label"), "IN USE", text_size::kCaption, palette::kInk, TextAnchor::MiddleCenter, 0);
  look.badge = badge;
  Object* tile = Box(e, slot, "CarTile" + std::to_string(car), kCenter, {0, 22}, {440, 170});
  Image* picture = AddImage(tile, kLockedTint, CarPicture(e, car), true);
  picture->preserveAspect = true;
  button = tile->AddComponent<Button>();
  // The highlight of the car in use: a bright rim around the car's shape.
  auto* rim = tile->AddComponent<Outline>();
  rim->effectColor = palette::kCyan;
  rim->effectDistance = {9, -9};
  rim->SetEnabled(false);
  Skin(AddImage(Box(e, tile, "Lock", kCenter, {0, 10}, {96, 96}), Color::White()), "Lock");
  Object* price = BuildDiamondPrice(e, tile, "Price", kBottom, {0, 36}, 42);
  price->GetComponentInChildren<Text>(true)->text = std::to_string(CarShopManager::DiamondsRequired(car));
  look.fuel = Stat(e, slot, "Fuel", "FUEL", -150, -160, 124);
  look.speed = Stat(e, slot, "Speed", "SPEED", 0, -26, 132);
  look.drain = Stat(e, slot, "Drain", "DRAIN", 150, 134, 178);
  return tile;
}

}  // namespace

Object* BuildDiamondPrice(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position, float fontSize) {
  Object* price = Box(e, parent, name, anchor, position, {fontSize * 5, fontSize * 1.3f});
  Skin(AddImage(Box(e, price, "Diamond", {0, 0.5f}, {fontSize * 0.55f, 0}, {fontSize, fontSize}), Color::White()), "Diamond");
  AddLabel(Box(e, price, "Amount", {0, 0.5f}, {fontSize * 1.2f, 0}, {fontSize * 3.8f, fontSize * 1.3f}, {0, 0.5f}), "0",
           fontSize, palette::kCyan, TextAnchor::MiddleLeft);
  return price;
}

GaragePanelParts BuildGaragePanel(Engine& e, Object* canvas) {
  GaragePanelParts parts;
  parts.CarShopPanel = Fill(e, canvas, "CarShopPanel");
  AddImage(parts.CarShopPanel, palette::kDim.WithAlpha(0.85f), nullptr, true);
  Object* card = Box(e, parts.CarShopPanel, "Card", kCenter, {0, -20}, {1020, 1720});
  Skin(AddImage(card, palette::kPanel), "Panel");
  Object* title = Box(e, card, "Title", kTop, {0, -90}, {900, 110});
  WhenLargeText(title, {0, -90}, {900, 130});
  AddLabel(title, "GARAGE", 92, palette::kYellow, TextAnchor::MiddleCenter, 6);
  auto* tiles = parts.CarShopPanel->AddComponent<GarageTiles>();
  for (int car = 0; car < kCarCount; ++car) {
    const auto i = static_cast<size_t>(car);
    parts.tiles[i] = BuildTile(e, card, car, parts.tileButtons[i], tiles->Tiles[i]);
  }
  Object* controls = Box(e, card, "ControlButton", kBottom, {-245, 100}, {440, 140});
  parts.controlButton = AddButton(e, controls, palette::kOrange, nullptr, "CONTROLS", 56, nullptr);
  Skin(controls->GetComponent<Image>(), "Button");
  parts.OkButton = Box(e, card, "OkButton", kBottom, {245, 100}, {440, 140});
  parts.okButton = AddButton(e, parts.OkButton, palette::kGreen, nullptr, "PLAY", 64, nullptr);
  parts.okButton->pressedByBack = true;
  Skin(parts.OkButton->GetComponent<Image>(), "Button");
  parts.CarShopPanel->SetActive(false);
  return parts;
}

}  // namespace brontor
