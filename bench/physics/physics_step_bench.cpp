// One physics step of a busy stretch of road: 150 kinematic boxes moved by position (traffic
// and the player's car), 10 dynamic wrecks, a few road triggers, and the contact scan.
// Reports microseconds and heap allocations per step.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace brontor {
namespace {

constexpr int kTraffic = 149;  // plus the player's car: 150 kinematic boxes
constexpr int kWrecks = 10;
constexpr float kRoadLength = 1500;
constexpr float kStep = 0.02f;
constexpr float kLanes[4] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr float kLaneSpeed[4] = {-25, 15, 20, 25};

struct Road {
  std::vector<Object*> cars;
  std::vector<float> speeds;
  std::vector<RigidBody*> wrecks;
};

Object* AddBox(Engine& e, const char* name, Vec3 p, bool kinematic, bool trigger, Vec3 size) {
  Object* o = e.CreateObject(name);
  o->transform.SetPosition(p);
  o->AddComponent<RigidBody>(1.0f, kinematic);
  o->AddComponent<BoxCollider>(size, Vec3{}, trigger);
  return o;
}

void Build(Engine& e, Road& road) {
  road.cars.push_back(AddBox(e, "Player", {0, 0.75f, 0}, true, true, {2, 1.5f, 4}));
  road.speeds.push_back(45);
  for (int i = 0; i < kTraffic; ++i) {
    int lane = i % 4;
    float z = static_cast<float>(i / 4) * (kRoadLength / (kTraffic / 4 + 1));
    // Every twelfth car rides alongside one in the next lane, just touching it.
    float x = kLanes[lane] + ((i % 12 == 1) ? -1.05f : 0.0f);
    road.cars.push_back(AddBox(e, "Traffic", {x, 0.75f, z}, true, true, {2, 1.5f, 4}));
    road.speeds.push_back(kLaneSpeed[lane]);
  }
  for (int i = 0; i < kWrecks; ++i) {
    Object* w = AddBox(e, "Wreck", {kLanes[i % 4] + 7, 2.0f, 30.0f * static_cast<float>(i)}, false, false, {2, 1.5f, 4});
    road.wrecks.push_back(w->GetComponent<RigidBody>());
  }
  // Road triggers of two sections, as scenery.
  for (int i = 0; i < 6; ++i) {
    Object* t = e.CreateObject("RoadTrigger");
    t->transform.SetPosition({0, 1, 250.0f * static_cast<float>(i)});
    t->AddComponent<BoxCollider>(Vec3{14, 2, 1}, Vec3{}, true);
  }
}

void MoveTraffic(Road& road) {
  for (size_t i = 0; i < road.cars.size(); ++i) {
    Transform& t = road.cars[i]->transform;
    Vec3 p = t.LocalPosition();
    p.z += road.speeds[i] * kStep;
    if (p.z > kRoadLength) p.z -= kRoadLength;
    if (p.z < 0) p.z += kRoadLength;
    t.SetLocalPosition(p);
  }
}

void Throw(Road& road, int step) {
  for (size_t i = 0; i < road.wrecks.size(); ++i)
    if ((step + static_cast<int>(i) * 7) % 60 == 0) road.wrecks[i]->AddImpulse({0, 6, 2});
}

void RunBench(benchmark::State& state, bool wrecksAwake) {
  Log::SetQuiet(true);
  Engine engine;
  auto physics = PhysicsWorld::Install(engine);
  Road road;
  engine.SetSceneBuilder([&](Engine& e) { Build(e, road); });
  engine.LoadSceneNow();
  int step = 0;
  // Warm up: wrecks land and fall asleep, every vector and pool reaches its size.
  for (; step < 400; ++step) {
    MoveTraffic(road);
    physics->PhysicsStep(engine, kStep);
  }
  size_t before = bench::AllocationCount();
  size_t steps = 0;
  for (auto _ : state) {
    MoveTraffic(road);
    if (wrecksAwake) Throw(road, step);
    physics->PhysicsStep(engine, kStep);
    ++step;
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(steps);
  state.counters["bodies"] = physics->BodyCount();
  state.counters["contacts"] = physics->ActiveContactCount();
  state.counters["awake_wrecks"] = physics->AwakeBodyCount();
}

void BM_PhysicsStep(benchmark::State& state) { RunBench(state, false); }
void BM_PhysicsStepWrecksAwake(benchmark::State& state) { RunBench(state, true); }
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PhysicsStepWrecksAwake)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace brontor

BENCHMARK_MAIN();
