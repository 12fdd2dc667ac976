#include "game/car/car_tuning.h"

namespace brontor {
namespace {

constexpr LaneLayout kLaneLayouts[3] = {
    {2, 10, -5, 5},
    {3, 10, -10, 10},
    {4, 9, -13, 15},  // off-centre on purpose: lanes at -13, -4, 5, 14 within a +-15 tilt band
};

const CarRunProperties kRunProperties[9] = {
    {1.0f, 50, {-1, 3, 1}},   {1.25f, 50, {-1, 3, 1}}, {1.5f, 50, {-1, 3, 2}},
    {1.75f, 50, {-1, 3, 4}},  {2.0f, 70, {-1, 3, 9}},  {2.25f, 25, {-1, 4, 0}},
    {2.25f, 25, {-1, 4, 0}},  {1.5f, 25, {-1, 6, -3}},
    {1.0f, 50, {-1, 3, 0}},  // fallback for an unknown car
};

}  // namespace

const LaneLayout* LaneLayoutFor(int roadSetSelected) {
  if (roadSetSelected < 1 || roadSetSelected > 3) return nullptr;
  return &kLaneLayouts[roadSetSelected - 1];
}

const CarRunProperties& RunPropertiesFor(int currentCar) {
  if (currentCar < 0 || currentCar > 7) return kRunProperties[8];
  return kRunProperties[currentCar];
}

}  // namespace brontor
