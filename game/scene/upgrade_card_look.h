#pragma once

#include <functional>
#include <vector>

#include "game/run/upgrade_rule.h"
#include "platform/core/component.h"

namespace brontor {

class Button;
class Image;
class RectTransform;
class Text;

// How an upgrade card answers the player beyond the rule's price, button and bar. The bar reads
// as pips, one per upgrade level (the first, widest part is the car's own value); a bought step
// fills its pip with a flash. A button that cannot be bought says why under the price: the coins
// still missing ("Need $65"), or that the value is at its top.
class UpgradeCardLook : public ComponentT<UpgradeCardLook> {
 public:
  Upgrade kind = Upgrade::Speed;
  // The car the card sells for.
  std::function<int()> Car;
  Ref<Image> Bar;
  // Over the bar: the pips' dividers are its children, and the flash one of them.
  Ref<RectTransform> Pips;
  Ref<Image> Flash;
  Ref<Button> BuyButton;
  Ref<Text> Price;
  // On a tag of its own, shown with it.
  Ref<Text> Need;
  // Real seconds of a bought pip's flash.
  float flashSeconds = 0.6f;
  // Dividers closer than this (bar units) to the one before are left out.
  float closestPips = 10;

  void Update() override;

 private:
  void LayOutPips(float value, int level, float cap);
  void ShowNeed();
  void Glow(float to);

  int car_ = -1;
  int level_ = 0;
  float value_ = -1;
  double flashAt_ = -1;
  std::vector<Ref<Image>> dividers_;
};

}  // namespace brontor
