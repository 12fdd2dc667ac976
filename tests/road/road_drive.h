#pragma once

#include <memory>

#include "game/road/cars_generator.h"
#include "game/scene/road/road_sets.h"
#include "game/scene/road/traffic_templates.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace brontor::test {

// Drives its object along +z at the slowest player car's speed, moved by position.
class SteadyDriver : public ComponentT<SteadyDriver> {
 public:
  void FixedUpdate() override { GetTransform().Translate({0, 0, 45 * GetEngine().time.fixedDeltaTime}); }
};

// The road and its traffic alone, without the rest of the game: one road set shown, its first
// section filled as a run start fills it, and a car tagged "Player" driving straight through
// at the play time scale. The soak test and the road benchmark share it.
class RoadDrive {
 public:
  RoadDrive(int level, int lanes, uint32_t seed) {
    Random::Seed(seed);
    GlobalVariables::level = level;
    GlobalVariables::roadSetSelected = lanes - 1;
    engine.time.timeScale = 2;
    physics = PhysicsWorld::Install(engine);
    RoadTemplates templates = BuildTrafficTemplates(engine);
    set = BuildRoadSet(engine, lanes, templates);
    set.roadSet->SetActive(true);
    player = engine.CreateObject("PlayerCar");
    player->tag = "Player";
    player->transform.SetPosition({-4, 0, 0});
    player->AddComponent<RigidBody>(100.0f, true);
    player->AddComponent<BoxCollider>(Vec3{3.6f, 2.4f, 7}, Vec3{0, 1.2f, 0}, true);
    player->AddComponent<SteadyDriver>();
    SpawnRunStartSegments(*set.roadSet);
  }
  ~RoadDrive() {
    physics.reset();
    GlobalVariables::level = 1;
    GlobalVariables::roadSetSelected = 1;
  }
  void Frame() { engine.RunFrame(1.0f / 30); }

  Engine engine;
  std::unique_ptr<PhysicsWorld> physics;
  RoadSetParts set;
  Object* player = nullptr;
};

}  // namespace brontor::test
