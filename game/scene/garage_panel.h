#pragma once

#include <array>
#include <functional>

#include "game/scene/upgrade_panel.h"
#include "platform/core/engine.h"

namespace brontor {

class Button;
class Image;
class Text;

// The garage overlay: eight car tiles and its buttons.
struct GaragePanelParts {
  Object* CarShopPanel = nullptr;
  std::array<Object*, 8> tiles{};
  std::array<Button*, 8> tileButtons{};
  Object* OkButton = nullptr;
  Button* okButton = nullptr;
  Button* controlButton = nullptr;
};
// Tiles show each car's picture (when one can be drawn) in the dark tint of a locked car,
// with a lock (child 0) and the diamond price (child 1); the garage lights up owned ones.
GaragePanelParts BuildGaragePanel(Engine& engine, Object* canvas);

// The car details pop-up over the garage, and the pop-up for too few diamonds over that.
struct CarDetailsParts {
  Object* CarDetailsPanel = nullptr;
  // Children: 0 a shade, 1 the price (with its text), 2 the lock.
  Image* CarImage = nullptr;
  Object* UnlockButton = nullptr;
  Button* unlockButton = nullptr;
  Button* okButton = nullptr;
  Button* backButton = nullptr;
  UpgradeCards upgrades;
  Text* TotalCoinsText = nullptr;
  Object* NoDiamondPanel = nullptr;
  Button* noDiamondButton = nullptr;
};
// `shownCar` says which car the details show.
CarDetailsParts BuildCarDetailsPanel(Engine& engine, Object* canvas, std::function<int()> shownCar);

// The diamond price as the garage shows it: the number beside a diamond.
Object* BuildDiamondPrice(Engine& engine, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                          float fontSize);

}  // namespace brontor
