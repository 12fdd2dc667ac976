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
};

// Builds every traffic, obstacle and pickup template from the road tuning (one engine
// template each, found later with Engine::FindTemplate by name). Call once per scene build,
// before BuildRoadSet.
RoadTemplates BuildTrafficTemplates(Engine& engine);

}  // namespace brontor
