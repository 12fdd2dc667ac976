#include <chrono>
#include <cstdio>

#include "game/road/cars_generator.h"
#include "game/scene/road/road_sets.h"
#include "game/scene/road/traffic_templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "tests/road/road_fixture.h"

namespace brontor::test {
namespace {

// Drives its object along +z at the slowest player car's speed, moved by position.
class SoakDriver : public ComponentT<SoakDriver> {
 public:
  void FixedUpdate() override { GetTransform().Translate({0, 0, 45 * GetEngine().time.fixedDeltaTime}); }
};

// Half an hour of play time at the busiest level on the four-lane road, at the play time
// scale: whatever the road places must also leave, so the world stays the same size.
TEST(RoadSoak, HalfAnHourAtLevel71OnFourLanesKeepsTheWorldBounded) {
  Log::SetQuiet(true);
  Random::Seed(71);
  GlobalVariables::level = 71;
  GlobalVariables::roadSetSelected = 3;
  Engine engine;
  engine.time.timeScale = 2;
  auto physics = PhysicsWorld::Install(engine);
  RoadTemplates templates = BuildTrafficTemplates(engine);
  RoadSetParts set = BuildRoadSet(engine, 4, templates);
  set.roadSet->SetActive(true);
  Object* player = engine.CreateObject("PlayerCar");
  player->tag = "Player";
  player->transform.SetPosition({-4, 0, 0});
  player->AddComponent<RigidBody>(100.0f, true);
  player->AddComponent<BoxCollider>(Vec3{3.6f, 2.4f, 7}, Vec3{0, 1.2f, 0}, true);
  player->AddComponent<SoakDriver>();
  SpawnRunStartSegments(*set.roadSet);

  const size_t scenery = engine.LiveObjectCount();
  size_t peak = 0;
  const double gameSeconds = 30 * 60;
  auto wallStart = std::chrono::steady_clock::now();
  while (engine.time.time < gameSeconds) {
    engine.RunFrame(1.0f / 30);
    peak = std::max(peak, engine.LiveObjectCount());
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  size_t final = engine.LiveObjectCount();
  std::printf("road soak: scenery %zu, peak %zu, final %zu objects; %.0f km driven; %.0fx real time\n", scenery,
              peak, final, player->transform.Position().z / 1000, gameSeconds / wall);
  // About 81 km of road: 81 fills of 25 copies each, yet the world holds only the last
  // minute or so of content.
  EXPECT_GT(player->transform.Position().z, 80000);
  EXPECT_LT(peak - scenery, 400u);
  EXPECT_LT(final - scenery, 400u);
  GlobalVariables::level = 1;
  GlobalVariables::roadSetSelected = 1;
}

}  // namespace
}  // namespace brontor::test
