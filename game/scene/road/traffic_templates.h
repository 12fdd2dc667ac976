#pragma once

#include <vector>

namespace brontor {

class Engine;
class Object;
struct VehicleTuning;

// The road's templates, as the segments draw them.
struct RoadTemplates {
  std::vector<Object*> Cars;                  // 27
  std::vector<Object*> Obstacles;             // 9
  std::vector<Object*> BusTruckDestructable;  // 8
  Object* HealthPickup = nullptr;
  Object* NitroPickup = nullptr;
  Object* Coin = nullptr;
  Object* Diamond = nullptr;
  Object* DiamondBig = nullptr;
  // The road's features (world_templates.h).
  std::vector<Object*> CarsLeft;
  std::vector<Object*> CarsRight;
  std::vector<Object*> GroupVehicles;
  std::vector<std::vector<Object*>> SeasonProps;
  std::vector<std::vector<Object*>> SeasonLandmarks;
};

// Builds every traffic, obstacle and pickup template from the road tuning (one engine
// template each, found later with Engine::FindTemplate by name). Call once per scene build,
// before BuildRoadSet.
RoadTemplates BuildTrafficTemplates(Engine& engine);

// The two boxes of a smashable traffic car: the low "MainCar" chassis trigger on the vehicle,
// which scores, and the knockable body (tagged "Car") on its model, which a smash throws. For
// a car whose model is turned a quarter round inside it, the chassis box is turned with it.
void AddSmashableCarBoxes(Object& vehicle, Object& model, const VehicleTuning& t, bool modelTurned);

}  // namespace brontor
