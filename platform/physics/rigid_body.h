#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// A physics body. Kinematic bodies are moved by position (their transform is pushed to the
// simulation before each step); dynamic ones are moved by the simulation (their transform is
// pulled after each step). Switching kinematic off keeps the body where it is.
class RigidBody : public ComponentT<RigidBody> {
 public:
  RigidBody() = default;
  RigidBody(float mass_, bool kinematic) : mass(mass_), isKinematic_(kinematic) {}
  RigidBody(const RigidBody& other) : ComponentT(other), mass(other.mass), useGravity(other.useGravity), isKinematic_(other.isKinematic_) {}

  float mass = 1.0f;
  bool useGravity = true;

  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 AngularVelocity() const;

  // Changes the velocity by impulse / mass at once (dynamic bodies only).
  void AddImpulse(Vec3 impulse);
  // A blast at `center`: zero beyond `radius`; inside, strength * (1 - distance / radius)
  // along the direction from the blast point to the body, where the blast point is `center`
  // lowered by `upwardsModifier` so the push also lifts. Dynamic bodies only.
  void AddExplosionImpulse(float strength, Vec3 center, float radius, float upwardsModifier);

  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

  // Engine-side handle, owned by the physics world.
  void* backendHandle = nullptr;

 private:
  bool isKinematic_ = false;
};

}  // namespace brontor
