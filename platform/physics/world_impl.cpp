#include "platform/physics/world_impl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_tuning.h"

namespace brontor {
namespace physics_detail {

btTransform TurnedPose(Vec3 p, Quat r, bool& upright) {
  if (r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w != 1.0f) r = r.Normalized();
  btTransform pose(ToBt(r), ToBt(p));
  upright = IsIdentity(pose.getBasis());
  return pose;
}

bool SamePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

ColliderEntry* Entity::Child(int index) const {
  if (colliders.size() == 1) return colliders[0];
  if (index < 0 || static_cast<size_t>(index) >= colliders.size()) return nullptr;
  return colliders[static_cast<size_t>(index)];
}

namespace {

// Marks on Bullet's shapes for the filter below.
constexpr int kGroundMark = 1;
constexpr int kTriggerMark = 2;

// Bullet asks this for each child of a compound shape before it works out that child's contact
// with another shape. A trigger child never stands on the ground: its points there would only be
// dropped before the solver (ScanContacts), or never solved at all, and the pair's manifold,
// made when the compound met the ground, stays in Bullet's list either way.
bool ChildMeets(const btCollisionShape* other, const btCollisionShape* child) {
  return !(other->getUserIndex() == kGroundMark && child->getUserIndex() == kTriggerMark);
}

}  // namespace

void MarkShape(ColliderEntry& entry) {
  if (entry.shape) entry.shape->setUserIndex(entry.collider->IsTrigger() ? kTriggerMark : 0);
}

void SteppedWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  impl->ScanContacts();
  btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

}  // namespace physics_detail

using namespace physics_detail;

PhysicsWorld::Impl::Impl(Engine& engine_, PhysicsSettings settings_) : engine(engine_), settings(settings_) {
  // Bullet sees only the pairs with a dynamic body in them, a few dozen at the busiest; its
  // default pools of 4,096 manifolds and algorithms (4 MB, every page written when they are
  // made) would sit idle. Past the pools it takes memory from the heap.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = physics_tuning::kManifoldPool;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = physics_tuning::kManifoldPool;
  config = std::make_unique<btDefaultCollisionConfiguration>(pools);
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  // A dynamic AABB tree: the road is endless along z, so a sweep-and-prune broadphase with
  // fixed world bounds would not do. Nearly every traffic box moves every step, so new pairs
  // are found in one tree-against-tree pass per step rather than one query per moved box.
  auto tree = std::make_unique<btDbvtBroadphase>();
  tree->m_deferedcollide = true;
  // Leaves grow ahead of a moving box by one step's travel, so a car cruising down its lane
  // touches the tree every other step instead of every step.
  tree->m_prediction = 1;
  broadphase = std::move(tree);
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<SteppedWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  world->impl = this;
  world->setGravity(ToBt(settings.gravity));
  // Static scenery is refreshed by hand when it moves; kinematic bodies are always active.
  world->setForceUpdateAllAabbs(false);
  if (settings.ground) {
    groundShape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), settings.groundHeight);
    ground = std::make_unique<btRigidBody>(0.0f, nullptr, groundShape.get());
    ground->setFriction(physics_tuning::kGroundFriction);
    ground->setRestitution(physics_tuning::kRestitution);
    world->addRigidBody(ground.get(), kGroundGroup, kGroundMask);
    if (settings.shortcuts) groundShape->setUserIndex(kGroundMark);
  }
  gCompoundChildShapePairCallback = ChildMeets;
  scan.reserve(256);
  touching.reserve(256);
  nextTouching.reserve(256);
  events.reserve(64);
  delivering.reserve(64);
}

PhysicsWorld::Impl::~Impl() {
  for (auto& e : entities) {
    RemoveFromWorld(e.get());
    e->Unfollow();
  }
  if (ground) world->removeRigidBody(ground.get());
  entities.clear();
  colliders.clear();
}

void PhysicsWorld::Impl::ReleaseComponents() {
  for (auto& entry : colliders)
    if (Collider* c = entry->life.Get()) c->backendHandle = nullptr;
  for (auto& e : entities)
    if (RigidBody* rb = e->life.Get()) rb->backendHandle = nullptr;
}

void PhysicsWorld::Impl::RegisterExisting() {
  // Bodies first, so that colliders find their owners at once.
  for (Object* o : engine.AllObjects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (auto& c : o->Components())
      if (auto* rb = dynamic_cast<RigidBody*>(c.get()); rb && rb->Enabled() && !rb->backendHandle) AddBody(*rb);
  }
  for (Object* o : engine.AllObjects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (auto& c : o->Components())
      if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->Enabled() && !col->backendHandle) AddCollider(*col);
  }
  ResolvePending();
}

// ---- registration ----------------------------------------------------------------------

void PhysicsWorld::Impl::AddBody(RigidBody& rb) {
  if (rb.backendHandle) return;
  Entity* e = NewEntity(&rb, rb.GetObject());
  rb.backendHandle = e;
  ++bodyCount;
  // Colliders below this body may now belong to it rather than to a body further up.
  Object* root = &rb.GetObject();
  for (auto& entry : colliders) {
    for (const Object* o = &entry->collider->GetObject(); o; o = o->Parent())
      if (o == root) {
        MarkPending(entry.get());
        break;
      }
  }
}

void PhysicsWorld::Impl::RemoveBody(RigidBody& rb) {
  auto* e = static_cast<Entity*>(rb.backendHandle);
  if (!e) return;
  // Its colliders fall to a body further up or become scenery, unless they go away first.
  std::vector<ColliderEntry*> orphans;
  orphans.swap(e->colliders);
  for (ColliderEntry* entry : orphans) {
    entry->owner = nullptr;
    MarkPending(entry);
  }
  rb.backendHandle = nullptr;
  --bodyCount;
  DestroyEntity(e);
}

void PhysicsWorld::Impl::AddCollider(Collider& c) {
  if (c.backendHandle) return;
  auto owned = std::make_unique<ColliderEntry>();
  ColliderEntry* entry = owned.get();
  entry->collider = &c;
  entry->life = Ref<Collider>(&c);
  entry->serial = nextSerial++;
  entry->slot = colliders.size();
  colliders.push_back(std::move(owned));
  c.backendHandle = entry;
  MarkPending(entry);
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
  auto* entry = static_cast<ColliderEntry*>(c.backendHandle);
  if (!entry) return;
  c.backendHandle = nullptr;
  if (entry->owner) Detach(entry);
  if (entry->pending) pending.erase(std::remove(pending.begin(), pending.end(), entry), pending.end());
  size_t slot = entry->slot;
  if (slot + 1 != colliders.size()) {
    colliders[slot] = std::move(colliders.back());
    colliders[slot]->slot = slot;
  }
  colliders.pop_back();
}

void PhysicsWorld::Impl::RefreshCollider(Collider& c) {
  auto* entry = static_cast<ColliderEntry*>(c.backendHandle);
  if (entry && entry->owner) RebuildShape(entry->owner);
}

void PhysicsWorld::Impl::TriggerChanged(Collider& c) {
  auto* entry = static_cast<ColliderEntry*>(c.backendHandle);
  if (entry && entry->owner) UpdateResponse(entry->owner);
}

void PhysicsWorld::Impl::MarkPending(ColliderEntry* entry) {
  if (entry->pending) return;
  entry->pending = true;
  pending.push_back(entry);
}

void PhysicsWorld::Impl::ResolvePending() {
  for (size_t i = 0; i < pending.size(); ++i) {
    ColliderEntry* entry = pending[i];
    entry->pending = false;
    Entity* target = FindOwner(*entry->collider);
    if (target && target == entry->owner) continue;
    if (!target && entry->owner && entry->owner->IsStatic()) continue;
    if (entry->owner) Detach(entry);
    if (!target) target = NewEntity(nullptr, entry->collider->GetObject());
    Attach(entry, target);
  }
  pending.clear();
}

Entity* PhysicsWorld::Impl::FindOwner(const Collider& c) const {
  for (const Object* o = &c.GetObject(); o; o = o->Parent())
    for (auto& comp : o->Components())
      if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->backendHandle)
        return static_cast<Entity*>(rb->backendHandle);
  return nullptr;
}

Entity* PhysicsWorld::Impl::Prepare(const RigidBody& rb) {
  if (!rb.backendHandle) return nullptr;
  ResolvePending();
  if (autoSync) PushMoved();
  return static_cast<Entity*>(rb.backendHandle);
}

// ---- entities and shapes ---------------------------------------------------------------

Entity* PhysicsWorld::Impl::NewEntity(RigidBody* rb, Object& anchor) {
  auto owned = std::make_unique<Entity>();
  Entity* e = owned.get();
  e->body = rb;
  if (rb) e->life = Ref<RigidBody>(rb);
  e->anchor = &anchor;
  e->kinematic = rb ? rb->IsKinematic() : false;
  // Few children per body: a linear walk beats a per-compound tree.
  e->compound = std::make_unique<btCompoundShape>(false, 2);
  // No motion state: poses are read off the Bullet object itself (PullDynamic), and Bullet would
  // otherwise work out an interpolated pose for it for every awake dynamic body in every step.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, e->compound.get());
  info.m_friction = physics_tuning::kFriction;
  info.m_restitution = physics_tuning::kRestitution;
  info.m_linearSleepingThreshold = physics_tuning::kSleepLinear;
  info.m_angularSleepingThreshold = physics_tuning::kSleepAngular;
  e->object = std::make_unique<btRigidBody>(info);
  e->object->setUserPointer(e);
  e->Follow(anchor.transform, moved);
  e->slot = entities.size();
  entities.push_back(std::move(owned));
  return e;
}

void PhysicsWorld::Impl::DestroyEntity(Entity* e) {
  RemoveFromWorld(e);
  e->Unfollow();
  if (e->inVelocityList) std::erase(velocityList, e);
  for (ColliderEntry* entry : e->colliders) entry->owner = nullptr;
  size_t slot = e->slot;
  if (slot + 1 != entities.size()) {
    entities[slot] = std::move(entities.back());
    entities[slot]->slot = slot;
  }
  entities.pop_back();
}

void PhysicsWorld::Impl::Attach(ColliderEntry* entry, Entity* e) {
  e->colliders.push_back(entry);
  entry->owner = e;
  RebuildShape(e);
}

void PhysicsWorld::Impl::Detach(ColliderEntry* entry) {
  Entity* e = entry->owner;
  entry->owner = nullptr;
  e->colliders.erase(std::remove(e->colliders.begin(), e->colliders.end(), entry), e->colliders.end());
  if (e->IsStatic() && e->colliders.empty()) {
    DestroyEntity(e);
    return;
  }
  RebuildShape(e);
}

void PhysicsWorld::Impl::RebuildShape(Entity* e) {
  btCompoundShape& compound = *e->compound;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  bool upright = true;
  const btTransform anchorPose = WorldPose(*e->anchor, upright);
  const btTransform toAnchor = anchorPose.inverse();
  for (ColliderEntry* entry : e->colliders) {
    const Transform& t = entry->collider->GetTransform();
    Vec3 size{1, 1, 1}, center{};
    if (auto* box = dynamic_cast<BoxCollider*>(entry->collider)) {
      size = box->size;
      center = box->center;
    }
    Vec3 s = Scale(size, t.LossyScale());
    btVector3 half(std::max(std::fabs(s.x) * 0.5f, physics_tuning::kMinHalfExtent),
                   std::max(std::fabs(s.y) * 0.5f, physics_tuning::kMinHalfExtent),
                   std::max(std::fabs(s.z) * 0.5f, physics_tuning::kMinHalfExtent));
    entry->shape = std::make_unique<btBoxShape>(half);
    entry->shape->setMargin(std::min(physics_tuning::kBoxMargin, 0.5f * half[half.minAxis()]));
    entry->half = entry->shape->getHalfExtentsWithMargin();
    MarkShape(*entry);
    btTransform placed(ToBt(t.Rotation().Normalized()), ToBt(t.TransformPoint(center)));
    compound.addChildShape(toAnchor * placed, entry->shape.get());
  }
  e->childrenUpright = true;
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    const btTransform& child = compound.getChildTransform(i);
    e->childrenUpright = e->childrenUpright && IsIdentity(child.getBasis());
    btVector3 boxLo, boxHi;
    PlaceBox(child, e->colliders[static_cast<size_t>(i)]->half).Bounds(boxLo, boxHi);
    lo.setMin(boxLo);
    hi.setMax(boxHi);
  }
  e->localCentre = (lo + hi) * btScalar(0.5);
  e->localExtent = (hi - lo) * btScalar(0.5);
  // One box at the body's own origin needs no compound around it.
  btCollisionShape* shape = e->compound.get();
  if (e->colliders.size() == 1) {
    const btTransform& child = compound.getChildTransform(0);
    if (child.getOrigin().length2() < 1e-12f && std::fabs(child.getRotation().getW()) >= 1 - 1e-6f) shape = e->colliders[0]->shape.get();
  }
  if (e->object->getCollisionShape() != shape) {
    e->object->setCollisionShape(shape);
    if (e->inWorld && e->object->getBroadphaseHandle())
      broadphase->getOverlappingPairCache()->cleanProxyFromPairs(e->object->getBroadphaseHandle(), dispatcher.get());
  }
  e->Place(anchorPose, upright);
  Remeasure(*e);
  if (e->colliders.empty()) {
    RemoveFromWorld(e);
    return;
  }
  UpdateResponse(e);
  if (!e->inWorld) {
    AddToWorld(e);
    return;
  }
  if (!e->IsDynamic()) {
    // The velocity of the last pass stays what it was.
    e->WorkOutVelocity();
    e->velocityPose = anchorPose;
    e->velocityUpright = upright;
    e->object->setWorldTransform(anchorPose);
    e->object->setInterpolationWorldTransform(anchorPose);
  } else {
    UpdateMass(e);
  }
  if (e->inBullet) world->updateSingleAabb(e->object.get());
}

void PhysicsWorld::Impl::UpdateResponse(Entity* e) {
  e->allTriggers = !e->colliders.empty();
  e->anyTrigger = false;
  for (ColliderEntry* entry : e->colliders) {
    bool trigger = entry->collider->IsTrigger();
    e->allTriggers = e->allTriggers && trigger;
    e->anyTrigger = e->anyTrigger || trigger;
    MarkShape(*entry);
  }
  int flags = e->object->getCollisionFlags();
  if (e->allTriggers)
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  else
    flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  e->object->setCollisionFlags(flags);
  if (e->IsDynamic()) e->object->activate(true);
}

void PhysicsWorld::Impl::UpdateMass(Entity* e) {
  float mass = std::max(e->body->mass, physics_tuning::kMinMass);
  btVector3 inertia(0, 0, 0);
  e->compound->calculateLocalInertia(mass, inertia);
  e->object->setMassProps(mass, inertia);
  e->object->updateInertiaTensor();
}

void PhysicsWorld::Impl::AddToWorld(Entity* e) {
  if (e->inWorld || e->colliders.empty()) return;
  btRigidBody& o = *e->object;
  bool upright = true;
  const btTransform pose = WorldPose(*e->anchor, upright);
  e->Place(pose, upright);
  e->velocityPose = pose;
  e->velocityUpright = upright;
  e->velocityDue = false;
  e->linear = e->angular = btVector3(0, 0, 0);
  int flags = o.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  o.setLinearVelocity(btVector3(0, 0, 0));
  o.setAngularVelocity(btVector3(0, 0, 0));
  o.clearForces();
  o.setWorldTransform(pose);
  o.setInterpolationWorldTransform(pose);
  o.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  o.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  if (e->IsStatic()) {
    o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    o.setMassProps(0, btVector3(0, 0, 0));
    EnterBullet(e);
  } else if (e->kinematic) {
    // Into Bullet's world only when a dynamic body comes near (the sweep sees to it).
    o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    o.setMassProps(0, btVector3(0, 0, 0));
    o.updateInertiaTensor();
    o.forceActivationState(DISABLE_DEACTIVATION);
    e->nearDynamicAt = 0;
  } else {
    o.setCollisionFlags(flags);
    UpdateMass(e);
    if (e->body->useGravity)
      o.setFlags(o.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
      o.setFlags(o.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    o.setGravity(e->body->useGravity ? ToBt(settings.gravity) : btVector3(0, 0, 0));
    o.setSleepingThresholds(physics_tuning::kSleepLinear, physics_tuning::kSleepAngular);
    o.setDeactivationTime(0);
    o.forceActivationState(ACTIVE_TAG);
    EnterBullet(e);
    o.activate(true);
    dynamics.push_back(e);
  }
  e->inWorld = true;
  AddToSweep(e);
}

void PhysicsWorld::Impl::RemoveFromWorld(Entity* e) {
  if (!e->inWorld) return;
  if (e->inBullet) LeaveBullet(e);
  RemoveFromSweep(e);
  e->inWorld = false;
  if (e->IsDynamic()) std::erase(dynamics, e);
}

void PhysicsWorld::Impl::SetKinematic(RigidBody& rb, bool kinematic) {
  auto* e = static_cast<Entity*>(rb.backendHandle);
  if (!e || e->kinematic == kinematic) return;
  ResolvePending();
  // Out of the world, switch, back in: Bullet sorts bodies into its lists as they are added.
  // AddToWorld places the body at its object's pose at rest, so it keeps its place.
  bool wasIn = e->inWorld;
  RemoveFromWorld(e);
  e->kinematic = kinematic;
  if (wasIn) AddToWorld(e);
}

}  // namespace brontor
