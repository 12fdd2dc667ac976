#pragma once

#include <span>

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
  Vec3 triggerSize{60, 20, 2};
  // Grass strips either side of the asphalt.
  float grassWidth = 60;
};

inline constexpr RoadSectionLayout kRoadSectionLayout{};

}  // namespace brontor

namespace brontor {

// The four roadside looks (children 0..3 of each grass strip): spring, autumn, winter and
// desert props, two kinds each, alternating. The strip's own ground takes the run start's
// material (a tint) for the look.
struct RoadsideLook {
  const char* name;
  const char* propA;
  const char* propB;
};
// A near-white ground, so that the run start's material (a tint) decides the season's colour.
inline constexpr const char* kRoadsideGroundModel = "GrassSnow";
std::span<const RoadsideLook> RoadsideLooks();
inline constexpr float kRoadsidePropSpacing = 50;
// Props stand this far outside the asphalt's edge.
inline constexpr float kRoadsidePropMargin = 8;

}  // namespace brontor
