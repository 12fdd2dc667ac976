#pragma once

#include "platform/core/component.h"

namespace brontor {

// Gives its object a fixed lifetime from the moment it starts.
class DestroyAfterMinute : public ComponentT<DestroyAfterMinute> {
 public:
  static constexpr float kLifetime = 60.0f;

  void Start() override;
};

// Gives a placed copy the minute's lifetime when its template did not bring one, so nothing a
// spawner places can outstay it.
void EnsureLifetime(Object& copy);

}  // namespace brontor
