#include "platform/physics/world_impl.h"

namespace brontor {

using namespace physics_detail;

namespace {

// The collider, if it is still registered as the same entry and its object is active.
Collider* Live(const Ref<Collider>& ref, uint32_t serial) {
  Collider* c = ref.Get();
  if (!c || !c->Enabled() || !c->GetObject().ActiveInHierarchy()) return nullptr;
  auto* entry = static_cast<ColliderEntry*>(c->backendHandle);
  if (!entry || entry->serial != serial) return nullptr;
  return c;
}

RigidBody* BodyOf(const Collider& c) {
  auto* entry = static_cast<ColliderEntry*>(c.backendHandle);
  return entry && entry->owner ? entry->owner->body : nullptr;
}

// Calls `hook` on every enabled component of the collider's object and, where it differs, of
// its body's object, while both sides stay live. Handlers may hide, remove, add or switch
// things; every call re-checks.
template <class Hook>
void DeliverToSide(const ContactEvent& ev, bool sideA, Hook hook) {
  auto live = [&] { return Live(ev.a, ev.serialA) && Live(ev.b, ev.serialB); };
  if (!live()) return;
  Collider& self = *(sideA ? ev.a : ev.b).Get();
  Collider& other = *(sideA ? ev.b : ev.a).Get();
  Object* targets[2] = {&self.GetObject(), nullptr};
  if (RigidBody* rb = BodyOf(self); rb && &rb->GetObject() != targets[0]) targets[1] = &rb->GetObject();
  for (Object* target : targets) {
    if (!target) continue;
    // Index loop: a handler may add components to its own object.
    for (size_t i = 0; i < target->Components().size(); ++i) {
      if (!live() || !target->ActiveInHierarchy()) return;
      Component* c = target->Components()[i].get();
      if (c->Alive() && c->Enabled()) hook(*c, other);
    }
  }
}

}  // namespace

void PhysicsWorld::Impl::Deliver() {
  if (events.empty()) return;
  // Handlers may register colliders or even step again; deliver from a list of our own.
  delivering.swap(events);
  events.clear();
  for (const ContactEvent& ev : delivering) {
    if (ev.trigger) {
      auto hook = [](Component& c, Collider& other) { c.OnTriggerEnter(other); };
      DeliverToSide(ev, true, hook);
      DeliverToSide(ev, false, hook);
      continue;
    }
    for (bool sideA : {true, false}) {
      Vec3 selfVelocity = sideA ? ev.velocityA : ev.velocityB;
      Vec3 otherVelocity = sideA ? ev.velocityB : ev.velocityA;
      DeliverToSide(ev, sideA, [&](Component& c, Collider& other) {
        Collision collision;
        collision.collider = &other;
        collision.rigidbody = BodyOf(other);
        collision.gameObject = &other.GetObject();
        collision.relativeVelocity = otherVelocity - selfVelocity;
        collision.point = ev.point;
        c.OnCollisionEnter(collision);
      });
    }
  }
  delivering.clear();
}

}  // namespace brontor
