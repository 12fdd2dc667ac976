#pragma once

#include "platform/core/component.h"

namespace brontor {

// A bus, truck or tank: drives along its own forward axis and shoves knockable objects
// ("Car") out of its way. Nothing slows it down.
class AITruckMove : public ComponentT<AITruckMove> {
 public:
  // Units per second; negative for oncoming traffic.
  float moveSpeed = 0;
  float explosionForce = 0;
  float multiplier = 0;

  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brontor
