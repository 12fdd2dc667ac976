// The road at its busiest: level 71 on the four-lane road, a car driving through it at the
// slowest player speed at the play time scale, with the physics world delivering contacts.
// Reports game seconds simulated per wall second and the live object count.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/alloc_counter.h"
#include "game/road/cars_generator.h"
#include "game/scene/road/road_sets.h"
#include "game/scene/road/traffic_templates.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace brontor {
namespace {

class BenchDriver : public ComponentT<BenchDriver> {
 public:
  void FixedUpdate() override { GetTransform().Translate({0, 0, 45 * GetEngine().time.fixedDeltaTime}); }
};

void BM_RoadDriveLevel71FourLanes(benchmark::State& state) {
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
  player->AddComponent<BenchDriver>();
  SpawnRunStartSegments(*set.roadSet);
  // Two minutes of play first, so the road is as full as it gets.
  while (engine.time.time < 120) engine.RunFrame(1.0f / 30);

  const double gameStart = engine.time.time;
  const size_t allocsStart = bench::AllocationCount();
  size_t frames = 0, peak = 0;
  for (auto _ : state) {
    engine.RunFrame(1.0f / 30);
    ++frames;
    peak = std::max(peak, engine.LiveObjectCount());
  }
  const double gameSeconds = engine.time.time - gameStart;
  // Wall time per frame is the benchmark's own figure; game time per frame is fixed, so the
  // speed-up is game seconds per iteration over the reported time.
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocsStart) / static_cast<double>(std::max<size_t>(frames, 1));
  state.counters["objects_peak"] = static_cast<double>(peak);
  state.counters["objects_final"] = static_cast<double>(engine.LiveObjectCount());
  GlobalVariables::level = 1;
  GlobalVariables::roadSetSelected = 1;
}
BENCHMARK(BM_RoadDriveLevel71FourLanes)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace brontor

