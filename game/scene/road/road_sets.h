#pragma once

namespace brontor {

class Engine;
class Object;
struct RoadTemplates;

// One road set as the scene holds it:
//   RoadSet<N>Lane (hidden; the run start shows the one for the level)
//     RoadSection1 (tag "RoadSet1", z 0)      RoadSection2 (tag "RoadSet2", z 1000)
//       0 Road: asphalt tiles with lane markings
//       1..9 Segment1..Segment9: SpawnObjects and its spawn points
//       10 Triggers: RoadGenerator (recycling), then CarsGenerator (filling)
//       11 GrassRoads1 / GrassRoads2: the roadside ground, seasonal looks 0..3 as children 0..3
//       12 Features: the crossing or the truck group with its bridge, the pickup points
struct RoadSetParts {
  Object* roadSet = nullptr;
  Object* section1 = nullptr;
  Object* section2 = nullptr;
  Object* grassRoads1 = nullptr;
  Object* grassRoads2 = nullptr;
};

// lanes is 2, 3 or 4 (anything else builds the two-lane set).
RoadSetParts BuildRoadSet(Engine& engine, int lanes, const RoadTemplates& templates);

// Points every segment of the set at the player's heavy bodies (cars 5, 6 and 7).
void WireHeavyBodies(Object& roadSet, Object* playerBus, Object* playerTruck, Object* playerTank);

}  // namespace brontor
