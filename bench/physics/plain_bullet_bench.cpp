// The same stretch of road as physics_step_bench.cpp, stepped by Bullet as it comes: a dynamics
// world with its defaults, kinematic boxes moved through their motion states, triggers as
// objects without contact response, and the touching pairs read from the manifolds after each
// step, as a game on plain Bullet would read its contacts. The yardstick for our world's step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/physics/road_scene.h"

namespace brontor {
namespace {

using namespace bench_road;

struct PlainWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape car{btVector3(1, 0.75f, 2)};
  btBoxShape trigger{btVector3(7, 1, 0.5f)};
  btStaticPlaneShape ground{btVector3(0, 1, 0), 0};
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> traffic, wrecks;
  std::vector<float> speeds;

  btRigidBody* Add(btCollisionShape* shape, const Box& b, float mass, int flags) {
    btTransform at(btQuaternion::getIdentity(), btVector3(b.x, b.y, b.z));
    motions.push_back(std::make_unique<btDefaultMotionState>(at));
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    bodies.push_back(std::make_unique<btRigidBody>(mass, motions.back().get(), shape, inertia));
    btRigidBody* body = bodies.back().get();
    body->setCollisionFlags(body->getCollisionFlags() | flags);
    world.addRigidBody(body);
    return body;
  }
  btRigidBody* AddKinematic(const Box& b) {
    btRigidBody* body = Add(&car, b, 0, btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    body->setActivationState(DISABLE_DEACTIVATION);
    traffic.push_back(body);
    speeds.push_back(b.speed);
    return body;
  }

  PlainWorld() {
    Add(&ground, {0, 0, 0, 0}, 0, 0);
    AddKinematic(PlayerBox());
    for (int i = 0; i < kTraffic; ++i) AddKinematic(TrafficBox(i));
    for (int i = 0; i < kWrecks; ++i) wrecks.push_back(Add(&car, WreckBox(i), 1, 0));
    for (int i = 0; i < kTriggers; ++i) Add(&trigger, TriggerBox(i), 0, btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }

  void Step(int step, bool throwWrecks) {
    for (size_t i = 0; i < traffic.size(); ++i) {
      btTransform t;
      motions[i + 1]->getWorldTransform(t);
      t.getOrigin().setZ(Advance(t.getOrigin().z(), speeds[i]));
      motions[i + 1]->setWorldTransform(t);
    }
    if (throwWrecks)
      for (size_t i = 0; i < wrecks.size(); ++i)
        if (ThrownAt(step, static_cast<int>(i))) {
          wrecks[i]->activate(true);
          wrecks[i]->applyCentralImpulse(btVector3(0, 6, 2));
        }
    world.stepSimulation(kStep, 0);
  }

  int Touching() {
    int pairs = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      for (int p = 0; p < m->getNumContacts(); ++p)
        if (m->getContactPoint(p).getDistance() <= 0) {
          ++pairs;
          break;
        }
    }
    return pairs;
  }
};

void RunPlain(benchmark::State& state, bool wrecksAwake) {
  auto plain = std::make_unique<PlainWorld>();
  int step = 0;
  for (; step < kWarmUpSteps; ++step) plain->Step(step, false);
  int touching = 0;
  for (auto _ : state) {
    plain->Step(step++, wrecksAwake);
    touching = plain->Touching();
    benchmark::DoNotOptimize(touching);
  }
  state.counters["contacts"] = touching;
}

void BM_PlainBulletStep(benchmark::State& state) { RunPlain(state, false); }
void BM_PlainBulletStepWrecksAwake(benchmark::State& state) { RunPlain(state, true); }
BENCHMARK(BM_PlainBulletStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PlainBulletStepWrecksAwake)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace brontor
