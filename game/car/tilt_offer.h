#pragma once

#include "platform/core/component.h"

namespace brontor {

// The control choice offers tilt only where something can tilt: a motion sensor, or keys and
// sticks standing in for one. Without, the swipe choice stands alone in the middle of the card.
// The answer can change while the choice is shown (a phone browser grants its motion sensor
// after the first tap), so it is asked from the moment the choice shows and every frame after.
class TiltOffer : public ComponentT<TiltOffer> {
 public:
  Ref<Object> TiltButton;
  Ref<Object> SwipeButton;

  void OnEnable() override { Offer(); }
  void Update() override { Offer(); }

 private:
  void Offer();

  bool placed_ = false;
  float swipeX_ = 0;  // the swipe button's place beside the tilt button
};

}  // namespace brontor
