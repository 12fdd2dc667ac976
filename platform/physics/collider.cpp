#include "platform/physics/collider.h"

#include "platform/physics/rigid_body.h"
#include "platform/physics/world_impl.h"

namespace brontor {

namespace {
PhysicsWorld* WorldOf(const Component& c) { return c.GetEngine().GetService<PhysicsWorld>(); }
}  // namespace

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (!backendHandle) return;
  if (PhysicsWorld* w = WorldOf(*this)) w->impl_->TriggerChanged(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
  if (auto* entry = static_cast<physics_detail::ColliderEntry*>(backendHandle); entry && entry->owner)
    return entry->owner->body;
  return GetObject().GetComponentInParent<RigidBody>();
}

void BoxCollider::Refresh() {
  if (!backendHandle) return;
  if (PhysicsWorld* w = WorldOf(*this)) w->impl_->RefreshCollider(*this);
}

void BoxCollider::OnEnable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->impl_->AddCollider(*this);
}

void BoxCollider::OnDisable() {
  if (!backendHandle) return;
  if (PhysicsWorld* w = WorldOf(*this)) w->impl_->RemoveCollider(*this);
}

}  // namespace brontor
