#pragma once

#include "platform/core/component.h"

namespace brontor {

// The recycling trigger of a road section: when the player enters it, the other section is
// lifted from behind and put down right beyond this one.
class RoadGenerator : public ComponentT<RoadGenerator> {
 public:
  Ref<Object> RoadSet1;
  Ref<Object> RoadSet2;

  static constexpr float kSectionLength = 1000.0f;

  void OnTriggerEnter(Collider& other) override;
};

// The section a road trigger belongs to: its grandparent (section / group / trigger).
Object* TriggerSection(const Object& trigger);

}  // namespace brontor
