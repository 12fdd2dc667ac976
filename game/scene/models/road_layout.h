#pragma once

#include <span>

namespace brontor {

// Lane geometry the road meshes are drawn to, in road-set coordinates (x across, z along).
struct RoadLayout {
  int lanes;
  float laneCentres[4];
  float laneDistance;

  std::span<const float> Centres() const { return {laneCentres, static_cast<size_t>(lanes)}; }
  // Where the asphalt ends on each side: half a lane beyond the outer centres.
  float LeftEdge() const { return laneCentres[0] - laneDistance / 2; }
  float RightEdge() const { return laneCentres[lanes - 1] + laneDistance / 2; }
  float Middle() const { return (LeftEdge() + RightEdge()) / 2; }
};

// Two lanes at -5 and 5; three at -10, 0, 10; four at -13 ... 14, which is off-centre.
inline constexpr RoadLayout kRoadLayouts[] = {
    {2, {-5, 5, 0, 0}, 10},
    {3, {-10, 0, 10, 0}, 10},
    {4, {-13, -4, 5, 14}, 9},
};

// Road and ground meshes are tiles of this length; a 1000-unit section is ten of them.
inline constexpr float kRoadTileLength = 100;

}  // namespace brontor
