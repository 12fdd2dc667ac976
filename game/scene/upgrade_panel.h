#pragma once

#include <functional>
#include <string>

#include "platform/core/engine.h"

namespace brontor {

class Button;
class Image;
class Text;
enum class Upgrade;

// One upgrade's card: its title and icon, the bar of the value against its cap (drawn as level
// pips), and the buy button whose label shows the price. Objects are named after the fields
// that point at them.
struct UpgradeCardParts {
  Image* bar = nullptr;
  Button* button = nullptr;
  Text* price = nullptr;
};
struct UpgradeCardNames {
  const char* card;
  const char* title;
  const char* icon;
  const char* bar;
  const char* button;
  const char* price;
};
// `car` says which car the card sells for, as the card's look follows it.
UpgradeCardParts BuildUpgradeCard(Engine& engine, Object* parent, const UpgradeCardNames& names, Vec2 position,
                                  Upgrade kind, std::function<int()> car);

// Cards for speed and fuel side by side under `parent`, named as the run controller's fields
// (the start screen) or the garage's (its details pop-up).
struct UpgradeCards {
  UpgradeCardParts speed;
  UpgradeCardParts fuel;
};
enum class UpgradeFieldNames { RunController, Garage };
UpgradeCards BuildUpgradeCards(Engine& engine, Object* parent, Vec2 centre, UpgradeFieldNames names,
                               std::function<int()> car);

}  // namespace brontor
