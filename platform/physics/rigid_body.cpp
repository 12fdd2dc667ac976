#include "platform/physics/rigid_body.h"

#include <algorithm>

#include "platform/physics/explosion.h"
#include "platform/physics/world_impl.h"

namespace brontor {

using physics_detail::Entity;
using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
PhysicsWorld* WorldOf(const Component& c) { return c.GetEngine().GetService<PhysicsWorld>(); }
}  // namespace

// Settles pending ownership (and, with auto sync, moved objects) and returns the body's entity
// if it takes part in the simulation.
#define BRONTOR_ENTITY_OR(fallback)                         \
  PhysicsWorld* world = backendHandle ? WorldOf(*this) : nullptr; \
  Entity* e = world ? world->impl_->Prepare(*this) : nullptr;   \
  if (!e || !e->inWorld) return fallback

void RigidBody::OnEnable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->impl_->AddBody(*this);
}

void RigidBody::OnDisable() {
  if (!backendHandle) return;
  if (PhysicsWorld* w = WorldOf(*this)) w->impl_->RemoveBody(*this);
}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (!backendHandle) return;
  if (PhysicsWorld* w = WorldOf(*this)) w->impl_->SetKinematic(*this, kinematic);
}

Vec3 RigidBody::Position() const {
  PhysicsWorld* world = backendHandle ? WorldOf(*this) : nullptr;
  Entity* e = world ? world->impl_->Prepare(*this) : nullptr;
  if (!e || !e->inWorld) return GetTransform().Position();
  return FromBt(e->kinematic ? e->pose.getOrigin() : e->object->getWorldTransform().getOrigin());
}

Vec3 RigidBody::Velocity() const {
  BRONTOR_ENTITY_OR(Vec3{});
  return FromBt(e->LinearVelocity());
}

Vec3 RigidBody::AngularVelocity() const {
  BRONTOR_ENTITY_OR(Vec3{});
  return FromBt(e->AngularVelocity());
}

void RigidBody::SetVelocity(Vec3 v) {
  BRONTOR_ENTITY_OR();
  if (!e->IsDynamic()) return;
  e->object->setLinearVelocity(ToBt(v));
  e->object->activate(true);
}

void RigidBody::AddImpulse(Vec3 impulse) {
  BRONTOR_ENTITY_OR();
  if (!e->IsDynamic()) return;
  e->object->applyCentralImpulse(ToBt(impulse));
  e->object->activate(true);
}

void RigidBody::AddExplosionImpulse(float strength, Vec3 center, float radius, float upwardsModifier) {
  BRONTOR_ENTITY_OR();
  if (!e->IsDynamic()) return;
  btRigidBody& o = *e->object;
  const btVector3 origin = o.getCenterOfMassPosition();
  Vec3 impulse = ExplosionImpulse(FromBt(origin), strength, center, radius, upwardsModifier);
  if (impulse == Vec3{}) return;
  // The blast strikes the body's side nearest to it, so the same push also sets it spinning;
  // the change of velocity is impulse / mass wherever it strikes.
  btVector3 lo, hi;
  o.getAabb(lo, hi);
  btVector3 c = ToBt(center);
  btVector3 nearest(std::clamp(c.x(), lo.x(), hi.x()), std::clamp(c.y(), lo.y(), hi.y()), std::clamp(c.z(), lo.z(), hi.z()));
  o.applyImpulse(ToBt(impulse), nearest - origin);
  o.activate(true);
}

bool RigidBody::IsSleeping() const {
  BRONTOR_ENTITY_OR(false);
  return e->IsDynamic() && !e->object->isActive();
}

void RigidBody::WakeUp() {
  BRONTOR_ENTITY_OR();
  if (e->IsDynamic()) e->object->activate(true);
}

#undef BRONTOR_ENTITY_OR

}  // namespace brontor
