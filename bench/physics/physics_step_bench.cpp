// One physics step of a busy stretch of road (see road_scene.h) with the contact scan and
// delivery: with nothing thrown (the wrecks asleep), and with wrecks thrown now and then, about
// two awake at a time as in play. Reports microseconds and heap allocations per step;
// plain_bullet_bench.cpp steps the same boxes in plain Bullet, finding the same pairs.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "bench/physics/road_scene.h"

namespace brontor {
namespace {

using namespace bench_road;

struct Road {
  std::vector<Object*> cars;
  std::vector<float> speeds;
  std::vector<RigidBody*> wrecks;
};

Object* AddBox(Engine& e, const char* name, Box b, bool kinematic, bool trigger, Vec3 size) {
  Object* o = e.CreateObject(name);
  o->transform.SetPosition({b.x, b.y, b.z});
  o->AddComponent<RigidBody>(1.0f, kinematic);
  o->AddComponent<BoxCollider>(size, Vec3{}, trigger);
  return o;
}

void Build(Engine& e, Road& road) {
  const Vec3 car{2, 1.5f, 4};
  road.cars.push_back(AddBox(e, "Player", PlayerBox(), true, true, car));
  road.speeds.push_back(PlayerBox().speed);
  for (int i = 0; i < kTraffic; ++i) {
    road.cars.push_back(AddBox(e, "Traffic", TrafficBox(i), true, true, car));
    road.speeds.push_back(TrafficBox(i).speed);
  }
  for (int i = 0; i < kWrecks; ++i)
    road.wrecks.push_back(AddBox(e, "Wreck", WreckBox(i), false, false, car)->GetComponent<RigidBody>());
  // Road triggers of two sections, as scenery.
  for (int i = 0; i < kTriggers; ++i) {
    Object* t = e.CreateObject("RoadTrigger");
    const Box b = TriggerBox(i);
    t->transform.SetPosition({b.x, b.y, b.z});
    t->AddComponent<BoxCollider>(Vec3{14, 2, 1}, Vec3{}, true);
  }
}

void MoveTraffic(Road& road) {
  for (size_t i = 0; i < road.cars.size(); ++i) {
    Transform& t = road.cars[i]->transform;
    Vec3 p = t.LocalPosition();
    p.z = Advance(p.z, road.speeds[i]);
    t.SetLocalPosition(p);
  }
}

void Throw(Road& road, int step) {
  for (size_t i = 0; i < road.wrecks.size(); ++i)
    if (ThrownAt(step, static_cast<int>(i))) road.wrecks[i]->AddImpulse({0, 6, 2});
}

void RunBench(benchmark::State& state, bool throwWrecks) {
  Log::SetQuiet(true);
  Engine engine;
  auto physics = PhysicsWorld::Install(engine);
  Road road;
  engine.SetSceneBuilder([&](Engine& e) { Build(e, road); });
  engine.LoadSceneNow();
  int step = 0;
  // Warm up: wrecks land and fall asleep, every vector and pool reaches its size.
  for (; step < kWarmUpSteps; ++step) {
    MoveTraffic(road);
    physics->PhysicsStep(engine, kStep);
  }
  size_t before = bench::AllocationCount();
  size_t steps = 0, contacts = 0, awake = 0, withAwake = 0;
  for (auto _ : state) {
    MoveTraffic(road);
    if (throwWrecks) Throw(road, step);
    physics->PhysicsStep(engine, kStep);
    ++step;
    ++steps;
    contacts += physics->ActiveContactCount();
    const int awakeNow = physics->AwakeBodyCount();
    awake += awakeNow;
    withAwake += awakeNow > 0;
  }
  const double n = static_cast<double>(steps);
  state.counters["allocs_per_step"] = static_cast<double>(bench::AllocationCount() - before) / n;
  state.counters["bodies"] = physics->BodyCount();
  state.counters["contacts_per_step"] = static_cast<double>(contacts) / n;
  state.counters["awake_wrecks_per_step"] = static_cast<double>(awake) / n;
  state.counters["share_of_steps_with_a_wreck_awake"] = static_cast<double>(withAwake) / n;
}

void BM_PhysicsStep(benchmark::State& state) { RunBench(state, false); }
void BM_PhysicsStepWrecksAwake(benchmark::State& state) { RunBench(state, true); }
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5);
BENCHMARK(BM_PhysicsStepWrecksAwake)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5);

}  // namespace
}  // namespace brontor

BENCHMARK_MAIN();
