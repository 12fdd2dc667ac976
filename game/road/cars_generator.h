#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace brontor {

// The fill trigger of a road section: when the player enters it, the other section (already
// moved ahead by the recycling trigger, which lies earlier on the road) gets fresh content.
class CarsGenerator : public ComponentT<CarsGenerator> {
 public:
  Ref<Object> RoadSet1;
  Ref<Object> RoadSet2;
  // Player entries since the scene loaded.
  int32_t count = 0;

  void OnTriggerEnter(Collider& other) override;
};

// Whether a fill gets a fuel can: always in the middle levels, every second entry elsewhere.
bool HealthRuleHolds(int level, int count);

// Fills all nine content segments of a section the way a fill trigger does.
void FillSection(Object& section, int level, int count);

// The run start's fill: one pattern on each odd segment (1, 3, 5, 7, 9) of the road set's
// first section. The even segments start empty.
void SpawnRunStartSegments(Object& roadSet);

}  // namespace brontor
