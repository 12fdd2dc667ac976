#pragma once

#include "platform/core/component.h"

namespace brontor {

// Removes its vehicle once the player is far past it, as the cars' own mover does; for the
// buses and trucks a group places, whose mover never ends them.
class LeaveBehindPlayer : public ComponentT<LeaveBehindPlayer> {
 public:
  Ref<Object> Player;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace brontor
