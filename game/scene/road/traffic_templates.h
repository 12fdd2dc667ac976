#pragma once

#include <vector>

namespace brontor {

class Engine;
class Object;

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

}  // namespace brontor
