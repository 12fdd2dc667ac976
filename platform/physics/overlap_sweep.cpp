#include <algorithm>

#include "platform/physics/physics_tuning.h"
#include "platform/physics/world_impl.h"

namespace brontor {

using namespace physics_detail;

namespace {

bool Overlap(const SweepItem& a, const SweepItem& b) {
  return a.lo.x() <= b.hi.x() && b.lo.x() <= a.hi.x() && a.lo.y() <= b.hi.y() && b.lo.y() <= a.hi.y() &&
         a.lo.z() <= b.hi.z() && b.lo.z() <= a.hi.z();
}

}  // namespace

// Nearly everything on the road is moved by position: the player's car, the traffic, the
// pickups, the road's triggers. Bullet would keep all of them in its tree and test every pair of
// neighbouring cars with its box-box routine each step, only to report a handful of touches.
// Such pairs are found here instead, by one sweep along the road (the axis everything is spread
// along) and an exact oriented-box test; Bullet keeps the pairs it must solve, those with a
// dynamic body in them, and holds a body moved by position only while a dynamic one is near.
void PhysicsWorld::Impl::Sweep() {
  swept.clear();
  for (Entity* e : dynamics) DynamicBounds(*e);
  SortSweep();
  // Testing a pair never changes the sweep itself, so its ends are read once.
  const SweepItem* items = sweep.data();
  const size_t count = sweep.size();
  for (size_t i = 0; i < count; ++i) {
    const SweepItem& a = items[i];
    for (size_t j = i + 1; j < count && items[j].lo.z() <= a.hi.z(); ++j)
      if (Overlap(a, items[j])) TestPair(*a.entity, *items[j].entity);
  }
  UpdateBulletPresence();
}

// Measured as soon as the pose or the shape changes, while the entity is at hand, rather than in
// a pass of its own over the moved entities before the sweep.
void PhysicsWorld::Impl::Remeasure(Entity& e) {
  if (e.inWorld && !e.IsDynamic()) MeasureBounds(e);
}

// The colliders' bounds in the world, grown by half the distance a touch holds at. Most of the
// road never turns, which spares the matrix products.
void PhysicsWorld::Impl::MeasureBounds(Entity& e) {
  e.boxesStale = true;
  const btTransform& pose = e.pose;
  const bool upright = e.upright;
  const btVector3 centre = upright ? pose.getOrigin() + e.localCentre : pose * e.localCentre;
  const btScalar grow = physics_tuning::kKeepDistance / 2;
  const btVector3 extent = (upright ? e.localExtent : pose.getBasis().absolute() * e.localExtent) + btVector3(grow, grow, grow);
  SweepItem& item = sweep[e.sweepIndex];
  item.lo = centre - extent;
  item.hi = centre + extent;
}

void PhysicsWorld::Impl::PlaceBoxes(Entity& e) {
  if (!e.boxesStale) return;
  e.boxesStale = false;
  const btCompoundShape& compound = *e.compound;
  e.boxes.resize(e.colliders.size());
  const bool upright = e.upright && e.childrenUpright;
  for (size_t i = 0; i < e.colliders.size(); ++i) {
    const btVector3& half = e.colliders[i]->half;
    const btTransform& child = compound.getChildTransform(static_cast<int>(i));
    e.boxes[i] = upright ? WorldBox{e.pose.getOrigin() + child.getOrigin(), btMatrix3x3::getIdentity(), half, true}
                         : PlaceBox(e.pose * child, half);
  }
}

// Dynamic bodies take the bounds Bullet gave them, grown by a step's travel and the margin at
// which the bodies moved by position near them join Bullet's world.
void PhysicsWorld::Impl::DynamicBounds(Entity& e) {
  const btBroadphaseProxy* proxy = e.object->getBroadphaseHandle();
  if (!proxy) return;
  const btScalar grow = physics_tuning::kNearDynamic + e.object->getLinearVelocity().length() * stepSeconds;
  SweepItem& item = sweep[e.sweepIndex];
  item.lo = proxy->m_aabbMin - btVector3(grow, grow, grow);
  item.hi = proxy->m_aabbMax + btVector3(grow, grow, grow);
}

void PhysicsWorld::Impl::Place(SweepItem item, size_t index) {
  sweep[index] = item;
  item.entity->sweepIndex = index;
}

// By least z; from one step to the next few entries change places, so insertion sort does,
// unless a road section jumped ahead and took many with it.
void PhysicsWorld::Impl::SortSweep() {
  const size_t budget = 8 * sweep.size() + 64;
  size_t moves = 0;
  for (size_t i = 1; i < sweep.size(); ++i) {
    if (sweep[i - 1].lo.z() <= sweep[i].lo.z()) continue;
    const SweepItem item = sweep[i];
    size_t j = i;
    for (; j > 0 && sweep[j - 1].lo.z() > item.lo.z(); --j) Place(sweep[j - 1], j);
    Place(item, j);
    moves += i - j;
    if (moves > budget) {
      std::sort(sweep.begin(), sweep.end(), [](const SweepItem& x, const SweepItem& y) { return x.lo.z() < y.lo.z(); });
      for (size_t k = 0; k < sweep.size(); ++k) sweep[k].entity->sweepIndex = k;
      return;
    }
  }
}

void PhysicsWorld::Impl::TestPair(Entity& a, Entity& b) {
  if (a.IsDynamic() || b.IsDynamic()) {
    // Bullet's pair: the other side must be in its world.
    Entity& other = a.IsDynamic() ? b : a;
    if (other.IsDynamic() || !other.kinematic || other.nearDynamicAt == steps + 1) return;
    other.nearDynamicAt = steps + 1;
    nearNow.push_back(&other);
    return;
  }
  if (a.IsStatic() && b.IsStatic()) return;
  PlaceBoxes(a);
  PlaceBoxes(b);
  for (size_t i = 0; i < a.boxes.size(); ++i)
    for (size_t j = 0; j < b.boxes.size(); ++j) {
      const WorldBox& boxA = a.boxes[i];
      const WorldBox& boxB = b.boxes[j];
      bool close = false;
      if (!BoxesWithin(boxA, boxB, physics_tuning::kKeepDistance, physics_tuning::kTouchDistance, close)) continue;
      ColliderEntry* ca = a.colliders[i];
      ColliderEntry* cb = b.colliders[j];
      if (ca->serial > cb->serial) std::swap(ca, cb);
      // The middle of where the two boxes' bounds overlap stands for the point of contact.
      btVector3 loA, hiA, loB, hiB;
      boxA.Bounds(loA, hiA);
      boxB.Bounds(loB, hiB);
      loA.setMax(loB);
      hiA.setMin(hiB);
      swept.push_back({(uint64_t{ca->serial} << 32) | cb->serial, ca, cb, close, (loA + hiA) * btScalar(0.5)});
    }
}

void PhysicsWorld::Impl::UpdateBulletPresence() {
  for (Entity* e : nearNow)
    if (!e->inBullet) {
      EnterBullet(e);
      heldByBullet.push_back(e);
    }
  nearNow.clear();
  std::erase_if(heldByBullet, [this](Entity* e) {
    if (steps + 1 - e->nearDynamicAt < physics_tuning::kLeaveBulletAfterSteps) return false;
    world->removeRigidBody(e->object.get());
    e->inBullet = false;
    return true;  // off the list here rather than in LeaveBullet, which would edit it mid-pass
  });
}

void PhysicsWorld::Impl::AddToSweep(Entity* e) {
  e->sweepIndex = sweep.size();
  sweep.push_back({btVector3(0, 0, 0), btVector3(0, 0, 0), e});
  if (e->IsDynamic())
    DynamicBounds(*e);
  else
    MeasureBounds(*e);
}

void PhysicsWorld::Impl::RemoveFromSweep(Entity* e) {
  const size_t index = e->sweepIndex;
  if (index + 1 != sweep.size()) Place(sweep.back(), index);
  sweep.pop_back();
}

void PhysicsWorld::Impl::EnterBullet(Entity* e) {
  btRigidBody& o = *e->object;
  // The velocity of the last pass, and the pose pushed for this step; the step works out the
  // new velocity from the last pose.
  if (e->kinematic) e->GiveBulletVelocity();
  o.setWorldTransform(e->pose);
  world->addRigidBody(&o, e->IsStatic() ? kStaticGroup : e->kinematic ? kKinematicGroup : kDynamicGroup,
                      e->IsStatic() ? kStaticMask : e->kinematic ? kKinematicMask : kDynamicMask);
  if (e->kinematic) o.forceActivationState(DISABLE_DEACTIVATION);
  e->inBullet = true;
}

void PhysicsWorld::Impl::LeaveBullet(Entity* e) {
  world->removeRigidBody(e->object.get());
  e->inBullet = false;
  if (e->kinematic) std::erase(heldByBullet, e);
}

}  // namespace brontor
