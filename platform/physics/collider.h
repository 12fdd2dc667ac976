#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

class RigidBody;
class PhysicsWorld;

// A collision shape on an object. It belongs to the nearest RigidBody up its hierarchy (its own
// object first); a collider with no body anywhere above it is static scenery, which may still be
// moved (road triggers travel with their road section) and still reports bodies entering it.
// Trigger colliders report trigger contacts and never push; solid ones collide.
class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

  bool IsTrigger() const { return isTrigger_; }
  // Switchable at run time: a thrown wreck's trigger turns solid so it rests on the road.
  void SetTrigger(bool trigger);
  // The body this collider belongs to, or null.
  RigidBody* AttachedRigidBody() const;

  // Engine-side handle, owned by the physics world; null while the collider is not registered.
  void* backendHandle = nullptr;

 protected:
  bool isTrigger_ = false;
};

// A box in the object's local space (rotated and scaled with the object). The shape is taken
// when the collider is switched on; after changing size or center at run time, call Refresh.
class BoxCollider : public ComponentT<BoxCollider, Collider> {
 public:
  BoxCollider() = default;
  BoxCollider(Vec3 size_, Vec3 center_ = {}, bool trigger = false) : size(size_), center(center_) { isTrigger_ = trigger; }

  Vec3 size{1, 1, 1};
  Vec3 center{};

  // Rebuilds the shape from size, center and the object's current scale.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
};

// What a solid contact tells each side about the other.
struct Collision {
  Collider* collider = nullptr;    // the other side's collider
  RigidBody* rigidbody = nullptr;  // the other side's body, if any
  Object* gameObject = nullptr;    // the other collider's object
  // The other side's velocity minus this side's, at the moment the contact began.
  Vec3 relativeVelocity{};
  // A world point where the two touch.
  Vec3 point{};
};

}  // namespace brontor
