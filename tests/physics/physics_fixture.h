#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace brontor::physics_test {

// Notes every contact its object receives, as "trigger:<other>" or "solid:<other>".
class ContactLog : public ComponentT<ContactLog> {
 public:
  std::vector<std::string> seen;
  std::function<void(Collider&)> onTrigger;
  Collision lastCollision;
  void OnTriggerEnter(Collider& other) override {
    seen.push_back("trigger:" + other.Name());
    if (onTrigger) onTrigger(other);
  }
  void OnCollisionEnter(const Collision& c) override {
    seen.push_back("solid:" + c.gameObject->name);
    lastCollision = c;
  }
};

// Moves its object by a world velocity every physics step, as the traffic movers do.
class Mover : public ComponentT<Mover> {
 public:
  explicit Mover(Vec3 v = {}) : velocity(v) {}
  Vec3 velocity;
  void FixedUpdate() override { GetTransform().Translate(velocity * GetEngine().time.fixedDeltaTime); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }

  // Installs the world, then builds the scene with it.
  void Load(std::function<void(Engine&)> builder, PhysicsSettings settings = {}) {
    physics = PhysicsWorld::Install(engine, settings);
    engine.SetSceneBuilder(std::move(builder));
    engine.LoadSceneNow();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 30.0f);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }

  // A box on a new object; with `kinematic` or `dynamic` it carries its own body.
  enum class Kind { Scenery, Kinematic, Dynamic };
  static Object* Box(Engine& e, const std::string& name, Vec3 position, Kind kind, bool trigger = false,
                     Vec3 size = {2, 1, 4}, Object* parent = nullptr) {
    Object* o = e.CreateObject(name, parent);
    o->transform.SetPosition(position);
    if (kind != Kind::Scenery) o->AddComponent<RigidBody>(1.0f, kind == Kind::Kinematic);
    o->AddComponent<BoxCollider>(size, Vec3{}, trigger);
    o->AddComponent<ContactLog>();
    return o;
  }
  std::vector<std::string>& Seen(const std::string& name) { return engine.FindAny(name)->GetComponent<ContactLog>()->seen; }

  Engine engine;
  std::unique_ptr<PhysicsWorld> physics;
};

}  // namespace brontor::physics_test
