#pragma once

#include "platform/core/math.h"

namespace brontor {

// Lane geometry of the three road sets, by roadSetSelected (1, 2, 3).
struct LaneLayout {
  int lanes;
  float laneDistance;
  float firstLaneXPos;
  float accelClamp;
};
// Null for a value outside 1..3.
const LaneLayout* LaneLayoutFor(int roadSetSelected);

// The fixed per-car table applied at run start, by car number.
struct CarRunProperties {
  float healthDecrease;  // fuel drained per game second
  float healthIncrease;  // refill amount
  Vec3 pivotPosition;    // camera pivot, local to the rig
};
// Any number outside 0..7 gets the fallback row.
const CarRunProperties& RunPropertiesFor(int currentCar);

}  // namespace brontor
