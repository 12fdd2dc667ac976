#pragma once

#include "platform/core/component.h"

namespace brontor {

// Clears the crossing road's traffic once the player has driven past it.
class DestroyCarsHorizontal : public ComponentT<DestroyCarsHorizontal> {
 public:
  Ref<Object> HorizontalRoad;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brontor
