#pragma once

#include <memory>

#include "platform/core/engine.h"

namespace brontor {

class Collider;
class RigidBody;

struct PhysicsSettings {
  Vec3 gravity{0, -9.81f, 0};
  // Height of the ground plane that thrown wrecks land on.
  float groundHeight = 0.0f;
  bool ground = true;
};

// The simulation, as an engine system and service. Install it once per engine:
//   auto physics = PhysicsWorld::Install(engine);
// Each fixed step it pushes moved kinematic bodies, simulates, pulls dynamic bodies, and then
// delivers the contacts that began in that step, in a stable order: OnTriggerEnter when either
// collider is a trigger, OnCollisionEnter when both are solid. Each side's enabled components
// (on the collider's object and, where it differs, on its body's object) get the other side.
// Hidden or removed objects deliver and receive nothing.
class PhysicsWorld : public EngineSystem {
 public:
  static std::unique_ptr<PhysicsWorld> Install(Engine& engine, PhysicsSettings settings = {});
  ~PhysicsWorld() override;

  void PhysicsStep(Engine& engine, float dt) override;

  // Counts for tools and benchmarks.
  int BodyCount() const;
  int ActiveContactCount() const;

 private:
  PhysicsWorld(Engine& engine, PhysicsSettings settings);
  friend class Collider;
  friend class BoxCollider;
  friend class RigidBody;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brontor
