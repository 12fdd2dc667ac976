#pragma once

#include <memory>

#include "platform/core/engine.h"

namespace brontor {

class Collider;
class RigidBody;

struct PhysicsSettings {
  Vec3 gravity{0, -9.81f, 0};
  // Height of the ground plane that thrown wrecks land on. Only dynamic bodies meet it.
  float groundHeight = 0.0f;
  bool ground = true;
  // Parts of Bullet's step whose results are never used are left out: the contacts of a body's
  // trigger boxes with the ground (dropped before the solver), and the look ahead for bodies to
  // sweep (none has a continuous-collision threshold). Off only to check that this changes
  // nothing.
  bool shortcuts = true;
};

// The simulation, as an engine system and service. Install it once per engine, and let it go
// before the engine does:
//   auto physics = PhysicsWorld::Install(engine);
// Bodies and colliders that are already switched on when it is installed are picked up.
//
// Each fixed step it pushes moved kinematic bodies and moved scenery colliders, simulates,
// pulls dynamic bodies, and then delivers the contacts that began in that step, in a stable
// order (by the creation order of the two colliders): OnTriggerEnter when either collider is a
// trigger, OnCollisionEnter when both are solid. Each side's enabled components (on the
// collider's object and, where it differs, on its body's object) get the other side. Hidden
// or removed objects deliver and receive nothing; a pair is reported once when it begins to
// touch and again only after it has come apart.
class PhysicsWorld : public EngineSystem {
 public:
  static std::unique_ptr<PhysicsWorld> Install(Engine& engine, PhysicsSettings settings = {});
  ~PhysicsWorld() override;

  void PhysicsStep(Engine& engine, float dt) override;

  // Pushes every moved body and scenery collider to the simulation now (it happens anyway
  // before each step).
  void SyncTransforms();
  // With automatic synchronisation on, the body calls that read or act on the simulation
  // (position, velocity, impulses, kinematic switch) sync moved objects first; off, they see
  // the poses of the last step. On by default.
  void SetAutoSyncTransforms(bool on);
  bool AutoSyncTransforms() const;

  // Counts for tools and benchmarks.
  int BodyCount() const;
  int ColliderCount() const;
  int ActiveContactCount() const;
  // Dynamic bodies that are awake.
  int AwakeBodyCount() const;

  struct Impl;

 private:
  PhysicsWorld(Engine& engine, PhysicsSettings settings);
  friend class Collider;
  friend class BoxCollider;
  friend class RigidBody;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brontor
