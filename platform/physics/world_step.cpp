#include <algorithm>

#include "platform/physics/physics_tuning.h"
#include "platform/physics/world_impl.h"

namespace brontor {

using namespace physics_detail;

// One fixed step: settle who owns which collider, push what the game moved, simulate (the
// contact scan runs inside, between collision detection and solving), pull what physics
// moved, then tell the components about the touches that began.
void PhysicsWorld::Impl::Step(float dt) {
  ResolvePending();
  PushMoved();
  stepSeconds = dt;
  Sweep();
  if (NothingForBullet())
    StepScenery(dt);
  else
    world->stepSimulation(dt, 0);
  PullDynamic();
  Deliver();
}

// Most steps nothing is thrown: Bullet's world holds only scenery and the ground, none of which
// meet each other, so its step would move nothing, make no pair and solve nothing.
bool PhysicsWorld::Impl::NothingForBullet() const {
  return world->getNonStaticRigidBodies().size() == 0 && world->getNumConstraints() == 0 &&
         broadphase->getOverlappingPairCache()->getNumOverlappingPairs() == 0;
}

// Of Bullet's step, what keeps state when nothing moves: the velocity pass (for the bodies moved
// by position, which stay outside Bullet's world) and the upkeep of its broadphase tree, whose
// shape decides the order pairs are found in later; then the contact scan, for the sweep's
// touches.
void PhysicsWorld::Impl::StepScenery(float dt) {
  if (btFuzzyZero(dt)) return;  // Bullet too leaves such a step out
  SaveKinematicVelocities(dt);
  broadphase->calculateOverlappingPairs(dispatcher.get());
  ScanContacts();
}

void PhysicsWorld::Impl::PushMoved() {
  for (PoseFollower* follower : moved) {
    follower->Taken();
    Entity& e = static_cast<Entity&>(*follower);
    if (!e.inWorld) continue;
    // Most moves are of an unturned body: its new origin is compared as it comes, with no
    // whole transform built to be thrown away when the body is where it was.
    Vec3 p;
    Quat r;
    AnchorPose(*e.anchor, p, r);
    if (NoTurn(r)) {
      const btVector3 origin = ToBt(p);
      if (e.upright && origin == e.pose.getOrigin()) continue;
      e.pose.setIdentity();
      e.pose.setOrigin(origin);
      e.upright = true;
    } else {
      bool upright = true;
      const btTransform pose = TurnedPose(p, r, upright);
      if (pose.getOrigin() == e.pose.getOrigin() && SameBasis(pose, upright, e.pose, e.upright)) continue;
      e.Place(pose, upright);
    }
    const btTransform& pose = e.pose;
    Remeasure(e);
    btRigidBody& o = *e.object;
    if (e.kinematic) {
      // Bullet reads a kinematic body's motion state only in its own velocity pass, which
      // SaveKinematicVelocities replaces and which takes e.pose instead: the motion state is
      // left alone, sparing a transform product per car per step (AddToWorld sets it).
      e.movedThisStep = true;
      if (!e.inVelocityList) {
        e.inVelocityList = true;
        velocityList.push_back(&e);
      }
      continue;
    }
    // Scenery, or a dynamic body the game placed by hand.
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    if (e.IsDynamic()) o.activate(true);
    world->updateSingleAabb(&o);
  }
  moved.clear();
}

// Bullet's own pass visits every object and derives a full linear and angular velocity for each
// kinematic body, moved or not. Here only the bodies the game moved (and, once more, those it
// stopped moving) are visited, and each keeps the pose the pass starts from so that its velocity
// can be worked out when it is read; only those in Bullet's world are read at once.
void SteppedWorld::saveKinematicState(btScalar timeStep) { impl->SaveKinematicVelocities(timeStep); }

namespace {

void CopyPose(btTransform& to, bool& toUpright, const btTransform& from, bool fromUpright) {
  if (toUpright && fromUpright)
    to.setOrigin(from.getOrigin());
  else
    to = from;
  toUpright = fromUpright;
}

}  // namespace

void PhysicsWorld::Impl::SaveKinematicVelocities(btScalar dt) {
  if (dt == 0) return;
  size_t keep = 0;
  for (Entity* entity : velocityList) {
    Entity& e = *entity;
    if (e.inWorld && e.kinematic) {
      // From the pose of the last pass to the pose last pushed. Between two upright poses only
      // the origin needs copying: both bases are the identity already.
      CopyPose(e.passedFrom, e.passedFromUpright, e.velocityPose, e.velocityUpright);
      CopyPose(e.velocityPose, e.velocityUpright, e.pose, e.upright);
      e.passSeconds = dt;
      e.velocityDue = true;
      if (e.inBullet) {
        e.object->setWorldTransform(e.pose);
        e.GiveBulletVelocity();
      }
    }
    e.hasVelocity = e.movedThisStep && e.inWorld && e.kinematic;
    // Its bounds in Bullet's tree, here rather than in a second pass over the list: nothing in
    // between (gravity, the dynamic bodies' predicted motion) touches a kinematic body.
    if (e.hasVelocity && e.inBullet) world->updateSingleAabb(e.object.get());
    e.movedThisStep = false;
    e.inVelocityList = e.hasVelocity;
    if (e.hasVelocity) velocityList[keep++] = &e;
  }
  velocityList.resize(keep);
}

void Entity::WorkOutVelocity() {
  if (!velocityDue) return;
  velocityDue = false;
  linear = (velocityPose.getOrigin() - passedFrom.getOrigin()) / passSeconds;
  angular = btVector3(0, 0, 0);
  if (!SameBasis(velocityPose, velocityUpright, passedFrom, passedFromUpright))
    btTransformUtil::calculateVelocity(passedFrom, velocityPose, passSeconds, linear, angular);
}

void Entity::GiveBulletVelocity() {
  WorkOutVelocity();
  btRigidBody& o = *object;
  o.setInterpolationWorldTransform(velocityPose);
  o.setLinearVelocity(linear);
  o.setAngularVelocity(angular);
  o.setInterpolationLinearVelocity(linear);
  o.setInterpolationAngularVelocity(angular);
}

// Bullet refreshes the bounds of every active object each step, and kinematic bodies never
// sleep: the road's parked pickups and obstacles would be measured again and again. Only the
// kinematic bodies moved in this step (refreshed in the velocity pass) and the awake dynamic ones
// need it; scenery that moves is refreshed as it is pushed.
void SteppedWorld::updateAabbs() { impl->UpdateBounds(); }

// Bullet predicts every awake body's next pose here only to find a fast one to sweep ahead of
// its step, which only a body with a continuous-collision threshold can be; none of ours has one.
// Of the pass, what stays is each body's hit fraction set back to a whole step.
void SteppedWorld::createPredictiveContacts(btScalar timeStep) {
  if (!impl->settings.shortcuts) return btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) return btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1.f);
}

void PhysicsWorld::Impl::UpdateBounds() {
  for (Entity* e : dynamics)
    if (e->object->isActive()) world->updateSingleAabb(e->object.get());
}

void PhysicsWorld::Impl::PullDynamic() {
  ++steps;
  for (Entity* entity : dynamics) {
    Entity& e = *entity;
    if (!e.object->isActive()) continue;
    const btTransform& pose = e.object->getWorldTransform();
    if (SamePose(pose, e.pose)) continue;
    e.Place(pose, IsIdentity(pose.getBasis()));
    e.pulledAt = steps;
    Transform& t = e.anchor->transform;
    t.SetPosition(FromBt(pose.getOrigin()));
    t.SetRotation(FromBt(pose.getRotation()));
  }
  // The pulled bodies are where their objects say; what hangs below them moved with them.
  std::erase_if(moved, [this](PoseFollower* f) {
    if (static_cast<Entity*>(f)->pulledAt != steps) return false;
    f->Taken();
    return true;
  });
}

void PhysicsWorld::Impl::ScanContacts() {
  scan.clear();
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    auto* ea = static_cast<Entity*>(m->getBody0()->getUserPointer());
    auto* eb = static_cast<Entity*>(m->getBody1()->getUserPointer());
    if (!ea || !eb) {
      // The ground: no contact to report, but a trigger child must not stand on it.
      Entity* e = ea ? ea : eb;
      if (e && e->anyTrigger && !e->allTriggers) {
        const btManifoldPoint& pt = m->getContactPoint(0);
        ColliderEntry* c = e->Child(ea ? pt.m_index0 : pt.m_index1);
        if (c && c->collider->IsTrigger()) m->clearManifold();
      }
      continue;
    }
    bool keepOutOfSolver = false;
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      ColliderEntry* ca = ea->Child(pt.m_index0);
      ColliderEntry* cb = eb->Child(pt.m_index1);
      if (!ca || !cb) continue;
      bool trigger = ca->collider->IsTrigger() || cb->collider->IsTrigger();
      keepOutOfSolver = keepOutOfSolver || trigger;
      if (ca->serial > cb->serial) std::swap(ca, cb);
      uint64_t key = (uint64_t{ca->serial} << 32) | cb->serial;
      bool close = pt.getDistance() <= physics_tuning::kTouchDistance;
      if (!scan.empty() && scan.back().key == key) {
        scan.back().touching = scan.back().touching || close;
        continue;
      }
      scan.push_back({key, ca, cb, close, pt.getPositionWorldOnB()});
    }
    // A trigger child of a body that also has solid children must not push: its points are
    // read above and then dropped before the solver sees them.
    if (keepOutOfSolver && dispatcher->needsResponse(m->getBody0(), m->getBody1())) m->clearManifold();
  }
  scan.insert(scan.end(), swept.begin(), swept.end());
  std::sort(scan.begin(), scan.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });

  nextTouching.clear();
  size_t old = 0;
  for (size_t i = 0; i < scan.size(); ++i) {
    const Touch& t = scan[i];
    // Several manifolds of one pair are read together at the first of them.
    if (i > 0 && scan[i - 1].key == t.key) continue;
    bool close = false;
    for (size_t j = i; j < scan.size() && scan[j].key == t.key; ++j) close = close || scan[j].touching;
    while (old < touching.size() && touching[old] < t.key) ++old;
    bool was = old < touching.size() && touching[old] == t.key;
    if (!was && !close) continue;
    nextTouching.push_back(t.key);
    if (was) continue;
    ContactEvent ev;
    ev.a = t.a->life;
    ev.b = t.b->life;
    ev.serialA = t.a->serial;
    ev.serialB = t.b->serial;
    ev.trigger = t.a->collider->IsTrigger() || t.b->collider->IsTrigger();
    ev.velocityA = t.a->owner->body ? FromBt(t.a->owner->LinearVelocity()) : Vec3{};
    ev.velocityB = t.b->owner->body ? FromBt(t.b->owner->LinearVelocity()) : Vec3{};
    ev.point = FromBt(t.point);
    events.push_back(std::move(ev));
  }
  touching.swap(nextTouching);
}

}  // namespace brontor
