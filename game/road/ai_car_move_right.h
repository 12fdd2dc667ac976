#pragma once

#include "platform/core/component.h"

namespace brontor {

// Cross traffic: drives along its own right axis and, like the other traffic, leaves the world
// once the player is far past it.
class AICarMoveRight : public ComponentT<AICarMoveRight> {
 public:
  float moveSpeed = 0;
  Ref<Object> Player;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace brontor
