#pragma once

#include "platform/core/component.h"

namespace brontor {

class RigidBody;

// On what a smash or a truck can knock off the road: an obstacle, or the body of a traffic
// vehicle (whose own "MainCar" collider scores and stays put).
//
// Once thrown (its body no longer kinematic) it grows a solid core inside its trigger: the core
// lands it on the road and lets what drives into it shove it, where a bare trigger would sink
// through the road. Riding along it needs no core, and a second box on every vehicle would
// double what the physics tests.
//
// When a vehicle's body is removed on its own (a truck's shove removes only the body it
// touched), the vehicle goes with it, so no invisible vehicle drives on and scores when the
// player runs through it.
class Knockable : public ComponentT<Knockable> {
 public:
  // The core's size, as a share of the trigger's.
  static constexpr float kCoreShare = 0.8f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Ref<RigidBody> body_;
};

}  // namespace brontor
