#pragma once

#include "platform/core/component.h"

namespace brontor {

// A traffic car: drives along its own forward axis every physics step, leaves the world once
// the player is far past it, and when it catches a slower car, throws that one off the road.
class AICarMove : public ComponentT<AICarMove> {
 public:
  // Units per second; negative for oncoming traffic.
  float moveSpeed = 0;
  float explosionForce = 0;
  float multiplier = 0;
  Ref<Object> Player;

  // How far the player may get ahead before the car is removed.
  static constexpr float kBehindPlayerLimit = 50.0f;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};

// Removes the vehicle at once when the player's z is more than AICarMove::kBehindPlayerLimit
// beyond its own; without a player nothing happens.
void LeaveWhenFarBehind(Object& vehicle, const Object* player);

}  // namespace brontor
