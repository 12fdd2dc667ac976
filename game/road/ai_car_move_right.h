#pragma once

#include "platform/core/component.h"

namespace brontor {

// Cross traffic: drives along its own right axis, nothing else.
class AICarMoveRight : public ComponentT<AICarMoveRight> {
 public:
  float moveSpeed = 0;

  void FixedUpdate() override;
};

}  // namespace brontor
