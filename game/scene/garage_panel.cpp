#include "game/scene/garage_panel.h"

#include "game/garage/car_shop_manager.h"
#include "game/scene/car_pictures.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "platform/ui/outline.h"

namespace brontor {

using namespace ui_kit;

namespace {

constexpr Vec2 kSlotSize{470, 270};
// A locked car shows as a dark silhouette until the garage turns its tile white.
constexpr Color kLockedTint{0.12f, 0.11f, 0.2f, 1};

Object* BuildTile(Engine& e, Object* card, int car, Button*& button) {
  const int column = car % 2, row = car / 2;
  Object* slot = Box(e, card, "Slot" + std::to_string(car), kTop, {column == 0 ? -245.0f : 245.0f, -255.0f - 290.0f * row},
                     kSlotSize);
  Skin(AddImage(slot, palette::kInk.WithAlpha(0.85f)), "Panel");
  Object* tile = Box(e, slot, "CarTile" + std::to_string(car), kCenter, {0, 0}, {440, 250});
  Image* picture = AddImage(tile, kLockedTint, CarPicture(e, car), true);
  picture->preserveAspect = true;
  button = tile->AddComponent<Button>();
  // The highlight of the car in use: a bright rim around the car's shape.
  auto* rim = tile->AddComponent<Outline>();
  rim->effectColor = palette::kCyan;
  rim->effectDistance = {9, -9};
  rim->SetEnabled(false);
  Skin(AddImage(Box(e, tile, "Lock", kCenter, {0, 10}, {110, 110}), Color::White()), "Lock");
  Object* price = BuildDiamondPrice(e, tile, "Price", kBottom, {0, 36}, 48);
  price->GetComponentInChildren<Text>(true)->text = std::to_string(CarShopManager::DiamondsRequired(car));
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
  Object* card = Box(e, parts.CarShopPanel, "Card", kCenter, {0, -40}, {1020, 1480});
  Skin(AddImage(card, palette::kPanel), "Panel");
  AddLabel(Box(e, card, "Title", kTop, {0, -75}, {900, 110}), "GARAGE", 92, palette::kYellow, TextAnchor::MiddleCenter, 6);
  for (int car = 0; car < kCarCount; ++car)
    parts.tiles[static_cast<size_t>(car)] = BuildTile(e, card, car, parts.tileButtons[static_cast<size_t>(car)]);
  Object* controls = Box(e, card, "ControlButton", kBottom, {-245, 110}, {440, 140});
  parts.controlButton = AddButton(e, controls, palette::kOrange, nullptr, "CONTROLS", 56, nullptr);
  Skin(controls->GetComponent<Image>(), "Button");
  parts.OkButton = Box(e, card, "OkButton", kBottom, {245, 110}, {440, 140});
  parts.okButton = AddButton(e, parts.OkButton, palette::kGreen, nullptr, "PLAY", 64, nullptr);
  Skin(parts.OkButton->GetComponent<Image>(), "Button");
  parts.CarShopPanel->SetActive(false);
  return parts;
}

}  // namespace brontor
