#include <algorithm>

#include "platform/physics/physics_tuning.h"
#include "platform/physics/world_impl.h"

namespace brontor {

using namespace physics_detail;

// Nearly everything on the road is moved by position: the player's car, the traffic, the
// pickups, the road's triggers. Bullet would keep all of them in its tree and test every pair of
// neighbouring cars with its box-box routine each step, only to report a handful of touches.
// Such pairs are found here instead, by one sweep along the road (the axis everything is spread
// along) and an exact oriented-box test; Bullet keeps the pairs it must solve, those with a
// dynamic body in them, and holds a body moved by position only while a dynamic one is near.
void PhysicsWorld::Impl::Sweep() {
  swept.clear();
  for (SweepItem& item : sweep) {
    RefreshBounds(*item.entity);
    item.minZ = item.entity->boundsMin.z();
  }
  SortSweep();
  for (size_t i = 0; i < sweep.size(); ++i) {
    Entity& a = *sweep[i].entity;
    const btScalar maxZ = a.boundsMax.z();
    for (size_t j = i + 1; j < sweep.size() && sweep[j].minZ <= maxZ; ++j) {
      Entity& b = *sweep[j].entity;
      if (a.boundsMin.x() > b.boundsMax.x() || b.boundsMin.x() > a.boundsMax.x() || a.boundsMin.y() > b.boundsMax.y() ||
          b.boundsMin.y() > a.boundsMax.y())
        continue;
      TestPair(a, b);
    }
  }
  UpdateBulletPresence();
}

// Dynamic bodies take the bounds Bullet gave them, grown by a step's travel and the margin at
// which the bodies moved by position near them join Bullet's world. The others are measured
// from their colliders when they have moved, grown by half the distance a touch holds at.
void PhysicsWorld::Impl::RefreshBounds(Entity& e) {
  if (e.IsDynamic()) {
    const btBroadphaseProxy* proxy = e.object->getBroadphaseHandle();
    if (!proxy) return;
    const btScalar grow = physics_tuning::kNearDynamic + e.object->getLinearVelocity().length() * stepSeconds;
    const btVector3 margin(grow, grow, grow);
    e.boundsMin = proxy->m_aabbMin - margin;
    e.boundsMax = proxy->m_aabbMax + margin;
    return;
  }
  if (!e.boundsStale) return;
  e.boundsStale = false;
  const btCompoundShape& compound = *e.compound;
  e.boxes.resize(e.colliders.size());
  const btScalar half = physics_tuning::kKeepDistance / 2;
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (size_t i = 0; i < e.colliders.size(); ++i) {
    const btBoxShape& shape = *e.colliders[i]->shape;
    e.boxes[i] = PlaceBox(e.pose * compound.getChildTransform(static_cast<int>(i)), shape.getHalfExtentsWithMargin());
    btVector3 boxLo, boxHi;
    e.boxes[i].Bounds(boxLo, boxHi);
    lo.setMin(boxLo);
    hi.setMax(boxHi);
  }
  e.boundsMin = lo - btVector3(half, half, half);
  e.boundsMax = hi + btVector3(half, half, half);
}

// By least z; from one step to the next few entries change places, so insertion sort does,
// unless a road section jumped ahead and took many with it.
void PhysicsWorld::Impl::SortSweep() {
  const size_t budget = 8 * sweep.size() + 64;
  size_t moves = 0;
  for (size_t i = 1; i < sweep.size(); ++i) {
    const SweepItem item = sweep[i];
    size_t j = i;
    for (; j > 0 && sweep[j - 1].minZ > item.minZ; --j) sweep[j] = sweep[j - 1];
    sweep[j] = item;
    moves += i - j;
    if (moves > budget) {
      std::sort(sweep.begin(), sweep.end(), [](const SweepItem& x, const SweepItem& y) { return x.minZ < y.minZ; });
      return;
    }
  }
}

void PhysicsWorld::Impl::TestPair(Entity& a, Entity& b) {
  if (a.IsDynamic() || b.IsDynamic()) {
    // Bullet's pair: the other side must be in its world.
    Entity& other = a.IsDynamic() ? b : a;
    if (!other.IsDynamic() && other.kinematic) other.nearDynamicAt = steps + 1;
    return;
  }
  if (a.IsStatic() && b.IsStatic()) return;
  for (size_t i = 0; i < a.boxes.size(); ++i)
    for (size_t j = 0; j < b.boxes.size(); ++j) {
      const WorldBox& boxA = a.boxes[i];
      const WorldBox& boxB = b.boxes[j];
      if (!BoxesWithin(boxA, boxB, physics_tuning::kKeepDistance)) continue;
      ColliderEntry* ca = a.colliders[i];
      ColliderEntry* cb = b.colliders[j];
      if (ca->serial > cb->serial) std::swap(ca, cb);
      btVector3 loA, hiA, loB, hiB;
      boxA.Bounds(loA, hiA);
      boxB.Bounds(loB, hiB);
      loA.setMax(loB);
      hiA.setMin(hiB);
      swept.push_back({(uint64_t{ca->serial} << 32) | cb->serial, ca, cb,
                       BoxesWithin(boxA, boxB, physics_tuning::kTouchDistance), (loA + hiA) * btScalar(0.5)});
    }
}

void PhysicsWorld::Impl::UpdateBulletPresence() {
  for (const SweepItem& item : sweep) {
    Entity* e = item.entity;
    if (!e->kinematic) continue;
    const bool wanted = e->nearDynamicAt > 0 && steps + 1 - e->nearDynamicAt < physics_tuning::kLeaveBulletAfterSteps;
    if (wanted && !e->inBullet) EnterBullet(e);
    if (!wanted && e->inBullet) LeaveBullet(e);
  }
}

void PhysicsWorld::Impl::AddToSweep(Entity* e) {
  e->boundsStale = true;
  RefreshBounds(*e);
  sweep.push_back({e->boundsMin.z(), e});
}

void PhysicsWorld::Impl::RemoveFromSweep(Entity* e) {
  std::erase_if(sweep, [e](const SweepItem& item) { return item.entity == e; });
}

void PhysicsWorld::Impl::EnterBullet(Entity* e) {
  btRigidBody& o = *e->object;
  // The pose pushed for this step; the velocity is worked out in the step from the last one.
  o.setWorldTransform(e->pose);
  world->addRigidBody(&o, e->IsStatic() ? kStaticGroup : e->kinematic ? kKinematicGroup : kDynamicGroup,
                      e->IsStatic() ? kStaticMask : e->kinematic ? kKinematicMask : kDynamicMask);
  if (e->kinematic) o.forceActivationState(DISABLE_DEACTIVATION);
  e->inBullet = true;
}

void PhysicsWorld::Impl::LeaveBullet(Entity* e) {
  world->removeRigidBody(e->object.get());
  e->inBullet = false;
}

}  // namespace brontor
