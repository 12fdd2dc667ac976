#pragma once

#include <span>
#include <string_view>

#include "platform/core/math.h"

namespace brontor {

// Tuning of the road's content: every traffic, obstacle and pickup template and the layout of
// a road section. This is the one place these numbers live; the templates are built from it.

// How a vehicle template behaves.
enum class VehicleRole {
  TrafficCar,     // "MainCar", AICarMove: smashable, thrown by faster cars
  HeavyTraffic,   // "Truck", AITruckMove, solid: costs the player fuel
  Tank,           // "Tank", AITruckMove, solid: ends the run
  DestructibleHeavy,  // "MainCar", AITruckMove: a bus or truck a heavy player can smash
};

struct VehicleTuning {
  const char* name;
  const char* model;
  // The trailer mesh hung from the second child, or null.
  const char* trailerModel;
  VehicleRole role;
  // Units per second along +z; every one is below the slowest player car (45).
  float moveSpeed;
  float explosionForce;
  float multiplier;
  float mass;
  // The collider box; its centre sits half its height above the object's origin.
  Vec3 size;
};

struct ObstacleTuning {
  const char* name;
  const char* model;
  float mass;
  Vec3 size;
};

struct PickupTuning {
  const char* name;
  const char* tag;
  const char* model;
  Vec3 size;
  // Tumbles as it spins (Rotator2) rather than only spinning (Rotator).
  bool tumble = false;
};

// The three template lists, in the order the level table's index ranges expect.
std::span<const VehicleTuning> CarsTuning();
std::span<const VehicleTuning> BusTruckTuning();
std::span<const ObstacleTuning> ObstaclesTuning();
// Fuel can, nitro bottle, coin, diamond, big diamond.
std::span<const PickupTuning> PickupsTuning();

// The slowest car the player can drive; all traffic is slower so the player catches it.
inline constexpr float kSlowestPlayerSpeed = 45;

struct RoadSectionLayout {
  float sectionLength = 1000;
  // Segment k (1 to 9) starts k * segmentSpacing into its section.
  float segmentSpacing = 100;
  // The second group of spawn points lies this far beyond the first, so the two objects of a
  // pattern never overlap even in the same lane.
  float secondGroupOffset = 45;
  float spawnHeight = 0;
  // Recycling before filling: the other section must already stand ahead when it is filled.
  float recycleTriggerZ = 150;
  float fillTriggerZ = 250;
  // Height and depth of a trigger; its width follows the road (road_trigger.h).
  Vec3 triggerSize{0, 20, 2};
  // Grass strips either side of the asphalt.
  float grassWidth = 60;
};

inline constexpr RoadSectionLayout kRoadSectionLayout{};

}  // namespace brontor

namespace brontor {

// A near-white ground, so that the run start's material (a tint) decides the season's colour.
inline constexpr const char* kRoadsideGroundModel = "GroundSection";

}  // namespace brontor

namespace brontor {

// Where the road's features stand in a section (z along the section, from its start). Props
// rows lie at fixed z (every 75 near, 100 far, 200 outermost, each ending at 1000), so the
// crossing and the bridge sit in the longest gap, after 825.
struct RoadFeatureLayout {
  // First section: the crossing, a sign gantry and pickup points.
  float crossingZ = 890;
  float crossingSpawnZ = 690;  // cross traffic appears as the player passes here
  float crossingClearZ = 950;  // and goes once the player is past the junction
  float gantryZ = 262;
  // Second section: a group of buses and trucks ahead of its trigger, and a bridge.
  float groupTriggerZ = 480;
  float groupZ = 650;
  float overpassZ = 950;
  // Both sections: pickup points between the fifth and sixth segments.
  float pickupTriggerZ = 380;
  float pickupHealthZ = 560;
  float pickupNitroZ = 585;
  // The second section's roadside rows stand half a near step on, so where one section's
  // last row meets the next section's first they never share a spot.
  float secondRoadsideOffset = 37.5f;
  // Houses and windmills between the far and the outermost rows.
  float landmarkX = 74;
  float landmarkSpacing = 250;
  // Traffic lights at the junction's corners, just off the widest road.
  float lightX = 23;
};

inline constexpr RoadFeatureLayout kRoadFeatures{};

// The props of one season's roadside: what CreateProps draws from (knockable), and the far
// landmarks (scenery only).
struct SeasonProps {
  const char* name;
  std::span<const char* const> props;
  std::span<const char* const> landmarks;
};
std::span<const SeasonProps> SeasonPropTable();
// The props a car can knock over (the road signs); the rest is scenery.
std::span<const std::string_view> KnockableProps();

}  // namespace brontor
