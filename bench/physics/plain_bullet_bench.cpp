// The same stretch of road as physics_step_bench.cpp, stepped by plain Bullet: a dynamics world
// set up as ours is (ground, friction, bounce, sleep thresholds, pools, broadphase), kinematic
// boxes moved through their motion states, triggers as objects without contact response, and
// filter groups that find the pairs ours finds (car and car, car and trigger, and everything
// with a wreck or the ground), the touching pairs read from the manifolds after each step, as a
// game on plain Bullet would read its contacts. The yardstick for our world's step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/physics/road_scene.h"
#include "platform/physics/physics_tuning.h"

namespace brontor {
namespace {

using namespace bench_road;
namespace tuning = physics_tuning;

// Who meets whom: the traffic meets itself and the triggers, so car-car and car-trigger
// contacts are found; only wrecks meet the ground.
enum Group : int { kWreck = 1, kTrigger = 2, kCar = 4, kGround = 64 };
constexpr int kWreckMask = kWreck | kTrigger | kCar | kGround;
constexpr int kCarMask = kWreck | kTrigger | kCar;
constexpr int kTriggerMask = kWreck | kCar;
constexpr int kGroundMask = kWreck;

struct Pools {
  btDefaultCollisionConstructionInfo info;
  Pools() {
    info.m_defaultMaxPersistentManifoldPoolSize = tuning::kManifoldPool;
    info.m_defaultMaxCollisionAlgorithmPoolSize = tuning::kManifoldPool;
  }
};

std::unique_ptr<btDbvtBroadphase> Broadphase() {
  auto tree = std::make_unique<btDbvtBroadphase>();
  tree->m_deferedcollide = true;
  tree->m_prediction = 1;
  return tree;
}

struct PlainWorld {
  Pools pools;
  btDefaultCollisionConfiguration config{pools.info};
  btCollisionDispatcher dispatcher{&config};
  std::unique_ptr<btDbvtBroadphase> broadphase = Broadphase();
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, broadphase.get(), &solver, &config};
  btBoxShape car{btVector3(1, 0.75f, 2)};
  btBoxShape trigger{btVector3(7, 1, 0.5f)};
  btStaticPlaneShape ground{btVector3(0, 1, 0), 0};
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> traffic, wrecks;
  std::vector<btDefaultMotionState*> trafficMotions;
  std::vector<float> speeds;

  btRigidBody* Add(btCollisionShape* shape, const Box& b, float mass, int flags, int group, int mask) {
    btTransform at(btQuaternion::getIdentity(), btVector3(b.x, b.y, b.z));
    motions.push_back(std::make_unique<btDefaultMotionState>(at));
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, motions.back().get(), shape, inertia);
    info.m_friction = tuning::kFriction;
    info.m_restitution = tuning::kRestitution;
    info.m_linearSleepingThreshold = tuning::kSleepLinear;
    info.m_angularSleepingThreshold = tuning::kSleepAngular;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody* body = bodies.back().get();
    body->setCollisionFlags(body->getCollisionFlags() | flags);
    world.addRigidBody(body, group, mask);
    return body;
  }
  void AddCar(const Box& b) {
    btRigidBody* body = Add(&car, b, 0, btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE, kCar, kCarMask);
    body->setActivationState(DISABLE_DEACTIVATION);
    traffic.push_back(body);
    trafficMotions.push_back(motions.back().get());
    speeds.push_back(b.speed);
  }

  PlainWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    btRigidBody* floor = Add(&ground, {0, 0, 0, 0}, 0, 0, kGround, kGroundMask);
    floor->setFriction(tuning::kGroundFriction);
    AddCar(PlayerBox());
    for (int i = 0; i < kTraffic; ++i) AddCar(TrafficBox(i));
    for (int i = 0; i < kWrecks; ++i) wrecks.push_back(Add(&car, WreckBox(i), 1, 0, kWreck, kWreckMask));
    for (int i = 0; i < kTriggers; ++i) Add(&trigger, TriggerBox(i), 0, btCollisionObject::CF_NO_CONTACT_RESPONSE, kTrigger, kTriggerMask);
  }

  void Step(int step, bool throwWrecks) {
    for (size_t i = 0; i < traffic.size(); ++i) {
      btTransform t;
      trafficMotions[i]->getWorldTransform(t);
      t.getOrigin().setZ(Advance(t.getOrigin().z(), speeds[i]));
      trafficMotions[i]->setWorldTransform(t);
    }
    if (throwWrecks)
      for (size_t i = 0; i < wrecks.size(); ++i)
        if (ThrownAt(step, static_cast<int>(i))) {
          wrecks[i]->activate(true);
          wrecks[i]->applyCentralImpulse(btVector3(0, 6, 2));
        }
    world.stepSimulation(kStep, 0);
  }

  // Pairs touching now, the ground's left out as ours leaves it out.
  int Touching() {
    int pairs = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      if (m->getBody0()->getCollisionShape() == &ground || m->getBody1()->getCollisionShape() == &ground) continue;
      for (int p = 0; p < m->getNumContacts(); ++p)
        if (m->getContactPoint(p).getDistance() <= tuning::kTouchDistance) {
          ++pairs;
          break;
        }
    }
    return pairs;
  }
  int Awake() {
    int awake = 0;
    for (btRigidBody* w : wrecks) awake += w->isActive();
    return awake;
  }
};

void RunPlain(benchmark::State& state, bool throwWrecks) {
  auto plain = std::make_unique<PlainWorld>();
  int step = 0;
  for (; step < kWarmUpSteps; ++step) plain->Step(step, false);
  size_t steps = 0, contacts = 0, awake = 0, withAwake = 0;
  for (auto _ : state) {
    plain->Step(step++, throwWrecks);
    const int touching = plain->Touching();
    contacts += static_cast<size_t>(touching);
    const int awakeNow = plain->Awake();
    awake += static_cast<size_t>(awakeNow);
    withAwake += awakeNow > 0;
    ++steps;
  }
  const double n = static_cast<double>(std::max<size_t>(steps, 1));
  state.counters["contacts_per_step"] = static_cast<double>(contacts) / n;
  state.counters["awake_wrecks_per_step"] = static_cast<double>(awake) / n;
  state.counters["share_of_steps_with_a_wreck_awake"] = static_cast<double>(withAwake) / n;
}

void BM_PlainBulletStep(benchmark::State& state) { RunPlain(state, false); }
void BM_PlainBulletStepWrecksAwake(benchmark::State& state) { RunPlain(state, true); }
BENCHMARK(BM_PlainBulletStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5);
BENCHMARK(BM_PlainBulletStepWrecksAwake)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5);

}  // namespace
}  // namespace brontor
