#include "platform/physics/physics_world.h"

#include "platform/physics/world_impl.h"

namespace brontor {

std::unique_ptr<PhysicsWorld> PhysicsWorld::Install(Engine& engine, PhysicsSettings settings) {
  std::unique_ptr<PhysicsWorld> w(new PhysicsWorld(engine, settings));
  engine.AddSystem(w.get());
  engine.RegisterService<PhysicsWorld>(w.get());
  w->impl_->RegisterExisting();
  return w;
}

PhysicsWorld::PhysicsWorld(Engine& engine, PhysicsSettings settings)
    : impl_(std::make_unique<Impl>(engine, settings)) {}

PhysicsWorld::~PhysicsWorld() {
  Engine& engine = impl_->engine;
  engine.RemoveSystem(this);
  if (engine.GetService<PhysicsWorld>() == this) engine.RegisterService<PhysicsWorld>(nullptr);
  impl_->ReleaseComponents();
}

void PhysicsWorld::PhysicsStep(Engine& engine, float dt) { impl_->Step(dt); }

void PhysicsWorld::SyncTransforms() {
  impl_->ResolvePending();
  impl_->PushMoved();
}

void PhysicsWorld::SetAutoSyncTransforms(bool on) { impl_->autoSync = on; }
bool PhysicsWorld::AutoSyncTransforms() const { return impl_->autoSync; }

int PhysicsWorld::BodyCount() const { return impl_->bodyCount; }
int PhysicsWorld::ColliderCount() const { return static_cast<int>(impl_->colliders.size()); }
int PhysicsWorld::ActiveContactCount() const { return static_cast<int>(impl_->touching.size()); }

int PhysicsWorld::AwakeBodyCount() const {
  int n = 0;
  // The dynamic bodies in the world have a list of their own: the scenery and the traffic, most
  // of the entities, need no visit.
  for (const physics_detail::Entity* e : impl_->dynamics)
    if (e->object->isActive()) ++n;
  return n;
}

}  // namespace brontor
