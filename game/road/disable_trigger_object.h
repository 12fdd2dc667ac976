#pragma once

#include "platform/core/component.h"

namespace brontor {

// Switches off the cross-traffic spawner on its own object when the player passes. The switch
// never costs the crossing its traffic: every entry of the player still spawns one batch.
class DisableTriggerObject : public ComponentT<DisableTriggerObject> {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brontor
