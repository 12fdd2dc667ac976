#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// A physics body. Kinematic bodies are moved by position (their transform is pushed to the
// simulation before each step, also when only a parent moved); dynamic ones are moved by the
// simulation (their transform is pulled after each step). Switching kinematic off keeps the
// body where it is, at rest, ready for impulses.
//
// The velocity calls act on a registered body only (enabled, on an active object, with a
// physics world installed); otherwise they do nothing and the queries read zero.
class RigidBody : public ComponentT<RigidBody> {
 public:
  RigidBody() = default;
  RigidBody(float mass_, bool kinematic) : mass(mass_), isKinematic_(kinematic) {}
  RigidBody(const RigidBody& other) : ComponentT(other), mass(other.mass), useGravity(other.useGravity), isKinematic_(other.isKinematic_) {}

  // Taken when the body becomes dynamic (at registration or when kinematic is switched off).
  float mass = 1.0f;
  bool useGravity = true;

  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);

  // World position of the body as the simulation sees it.
  Vec3 Position() const;
  Vec3 Velocity() const;
  // Dynamic bodies only.
  void SetVelocity(Vec3 v);
  Vec3 AngularVelocity() const;

  // Changes the velocity by impulse / mass at once (dynamic bodies only).
  void AddImpulse(Vec3 impulse);
  // A blast at `center`: zero beyond `radius`; inside, strength * (1 - distance / radius)
  // along the direction from the blast point to the body, where the blast point is `center`
  // lowered by `upwardsModifier` so the push also lifts. Dynamic bodies only. The push acts on
  // the body's side facing the blast, so a wreck also starts to spin. See ExplosionImpulse.
  void AddExplosionImpulse(float strength, Vec3 center, float radius, float upwardsModifier);

  bool IsSleeping() const;
  // Wakes a sleeping dynamic body.
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  // Engine-side handle, owned by the physics world; null while the body is not registered.
  void* backendHandle = nullptr;

 private:
  bool isKinematic_ = false;
};

}  // namespace brontor
