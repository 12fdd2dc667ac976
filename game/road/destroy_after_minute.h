#pragma once

#include "platform/core/component.h"

namespace brontor {

// Gives its object a fixed lifetime from the moment it starts.
class DestroyAfterMinute : public ComponentT<DestroyAfterMinute> {
 public:
  static constexpr float kLifetime = 60.0f;

  void Start() override;
};

}  // namespace brontor
