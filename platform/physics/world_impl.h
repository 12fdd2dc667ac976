#pragma once

// The Bullet side of the physics world. Included only by this module's sources; Bullet never
// reaches the public headers.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/pose_follower.h"
#include "platform/physics/box_overlap.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace brontor {

namespace physics_detail {

struct Entity;

// Inline: every step converts a pose or a velocity for each body that moved.
inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// The object's position and rotation in the world.
inline void AnchorPose(const Object& o, Vec3& p, Quat& r) {
  // At the top of its hierarchy, an object's world pose is its own.
  if (o.Parent()) {
    o.transform.WorldPose(p, r);
  } else {
    p = o.transform.LocalPosition();
    r = o.transform.LocalRotation();
  }
}
// Most bodies never turn: theirs is exactly no rotation, whose matrix needs no working out.
inline bool NoTurn(const Quat& r) { return r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1; }
// The pose of a turned rotation, and whether its basis is still exactly the identity (upright).
btTransform TurnedPose(Vec3 p, Quat r, bool& upright);
// The object's pose in the world, and whether its basis is exactly the identity (upright).
inline btTransform WorldPose(const Object& o, bool& upright) {
  Vec3 p;
  Quat r;
  AnchorPose(o, p, r);
  if (NoTurn(r)) {
    upright = true;
    return btTransform(btMatrix3x3::getIdentity(), ToBt(p));
  }
  return TurnedPose(p, r, upright);
}
bool SamePose(const btTransform& a, const btTransform& b);
// Whether two bases are equal, from what is known of them: identities equal each other and
// nothing else, so only two turned bases need comparing.
inline bool SameBasis(const btTransform& a, bool aUpright, const btTransform& b, bool bUpright) {
  if (aUpright || bUpright) return aUpright && bUpright;
  return a.getBasis() == b.getBasis();
}
struct ColliderEntry;
// Tells Bullet's compound filter whether the collider's box is a trigger.
void MarkShape(ColliderEntry& entry);

// One registered collider.
struct ColliderEntry {
  Collider* collider = nullptr;
  Ref<Collider> life;
  uint32_t serial = 0;  // creation order; never reused, so a stale pair never matches
  Entity* owner = nullptr;
  bool pending = false;
  size_t slot = 0;
  std::unique_ptr<btBoxShape> shape;
  btVector3 half{0, 0, 0};  // the box's half extents, margin included
};

// A Bullet object: a rigid body with its colliders, or one static scenery collider. It follows
// its anchor's pose, so a step pushes only the entities whose objects moved.
struct Entity : PoseFollower {
  // Laid out by use: what every step reads of each moved body (its flags, its pose, the pose and
  // velocity of the last pass) comes first and together; what only a change of shape or a
  // contact reads comes after.
  RigidBody* body = nullptr;  // null: static scenery
  Object* anchor = nullptr;   // the object whose pose the Bullet object takes
  bool kinematic = false;
  // Taking part in the simulation. Bodies moved by position are also in Bullet's world only
  // while a dynamic body is near (see overlap_sweep.cpp); everything else is there whenever it
  // takes part.
  bool inWorld = false;
  bool inBullet = false;
  bool upright = true;  // pose's basis is exactly the identity, as most of the road's are
  // A kinematic body that the game moved since the last step, or that still carries the
  // velocity of such a move.
  bool movedThisStep = false;
  bool hasVelocity = false;
  bool inVelocityList = false;
  bool velocityDue = false;
  bool velocityUpright = true;
  bool passedFromUpright = true;
  bool boxesStale = true;
  bool childrenUpright = true;  // every collider sits unturned on the anchor
  bool allTriggers = false;
  bool anyTrigger = false;
  btScalar passSeconds = 0;
  size_t sweepIndex = 0;
  uint64_t nearDynamicAt = 0;  // the last step in which a dynamic body was near (plus one)
  uint64_t pulledAt = 0;       // the step in which the simulation last moved its object
  // For the sweep: the colliders' bounds around the anchor, and their boxes in the world, placed
  // only when the bounds meet another's; the bounds are remeasured at a move, the boxes placed
  // again when next needed.
  btVector3 localCentre{0, 0, 0}, localExtent{0, 0, 0};
  btTransform pose = btTransform::getIdentity();
  // A kinematic body's pose at the last velocity pass and the velocity of that pass. Its Bullet
  // object is given them only while it is in Bullet's world (EnterBullet copies them in), which
  // spares touching every car's Bullet object in every step. The velocity itself is worked out
  // only when something reads it (Bullet, a contact, the body's Velocity()), from the pose the
  // pass started from: most cars are never asked.
  btTransform velocityPose = btTransform::getIdentity();
  btTransform passedFrom = btTransform::getIdentity();
  btVector3 linear{0, 0, 0}, angular{0, 0, 0};

  Ref<RigidBody> life;
  std::vector<ColliderEntry*> colliders;  // in compound child order
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> object;
  std::vector<WorldBox> boxes;
  size_t slot = 0;

  bool IsStatic() const { return body == nullptr; }
  bool IsDynamic() const { return body && !kinematic; }
  ColliderEntry* Child(int index) const;
  btVector3 LinearVelocity() {
    if (!kinematic) return object->getLinearVelocity();
    WorkOutVelocity();
    return linear;
  }
  btVector3 AngularVelocity() {
    if (!kinematic) return object->getAngularVelocity();
    WorkOutVelocity();
    return angular;
  }
  void Place(const btTransform& at, bool atUpright) {
    pose = at;
    upright = atUpright;
  }
  // The last velocity pass's velocity, as the pass would have worked it out.
  void WorkOutVelocity();
  // Hands the velocity pass's pose and velocity to the Bullet object.
  void GiveBulletVelocity();
};

// A pair of colliders seen in contact in this step.
struct Touch {
  uint64_t key = 0;
  ColliderEntry* a = nullptr;  // the older collider
  ColliderEntry* b = nullptr;
  bool touching = false;  // close enough to begin a touch
  btVector3 point{0, 0, 0};
};

// A touch that began, waiting for delivery after the step.
struct ContactEvent {
  Ref<Collider> a, b;
  uint32_t serialA = 0, serialB = 0;
  bool trigger = false;
  Vec3 velocityA{}, velocityB{};
  Vec3 point{};
};

// The dynamics world, with the contact scan hooked in after collision detection and before
// solving, where the manifolds of this step are fresh and trigger children can still be kept
// out of the solver.
class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  PhysicsWorld::Impl* impl = nullptr;
  void solveConstraints(btContactSolverInfo& solverInfo) override;
  void saveKinematicState(btScalar timeStep) override;
  void updateAabbs() override;
  void createPredictiveContacts(btScalar timeStep) override;
};

// One entry of the sweep along the road.
struct SweepItem {
  btVector3 lo{0, 0, 0}, hi{0, 0, 0};  // bounds, grown as the sweep wants them
  Entity* entity = nullptr;
};

// Broadphase groups. In Bullet's world every pair has a dynamic body in it: bodies moved by
// position meet each other and the scenery in the sweep, and only dynamic bodies meet the
// ground.
enum Group : int {
  kDynamicGroup = 1,
  kStaticGroup = 2,
  kKinematicGroup = 4,
  kGroundGroup = 64,
};
constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kKinematicGroup | kGroundGroup;
constexpr int kKinematicMask = kDynamicGroup;
constexpr int kStaticMask = kDynamicGroup;
constexpr int kGroundMask = kDynamicGroup;

}  // namespace physics_detail

struct PhysicsWorld::Impl {
  Impl(Engine& engine, PhysicsSettings settings);
  ~Impl();

  // Registration (components' enable and disable).
  void AddBody(RigidBody& rb);
  void RemoveBody(RigidBody& rb);
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void RefreshCollider(Collider& c);
  void TriggerChanged(Collider& c);
  void SetKinematic(RigidBody& rb, bool kinematic);
  void RegisterExisting();
  void ReleaseComponents();

  // Before a body call: settle ownership and, with auto sync, push moved objects.
  physics_detail::Entity* Prepare(const RigidBody& rb);

  // The step.
  void Step(float dt);
  bool NothingForBullet() const;
  void StepScenery(float dt);
  void ResolvePending();
  void PushMoved();
  void PullDynamic();
  void SaveKinematicVelocities(btScalar dt);
  void UpdateBounds();
  void ScanContacts();
  void Deliver();

  // The sweep (overlap_sweep.cpp): contacts among bodies moved by position and scenery, and
  // which of those bodies Bullet needs because a dynamic body is near.
  void Sweep();
  void Remeasure(physics_detail::Entity& e);
  void MeasureBounds(physics_detail::Entity& e);
  void PlaceBoxes(physics_detail::Entity& e);
  void DynamicBounds(physics_detail::Entity& e);
  void SortSweep();
  void Place(physics_detail::SweepItem item, size_t index);
  void TestPair(physics_detail::Entity& a, physics_detail::Entity& b);
  void UpdateBulletPresence();
  void AddToSweep(physics_detail::Entity* e);
  void RemoveFromSweep(physics_detail::Entity* e);
  void EnterBullet(physics_detail::Entity* e);
  void LeaveBullet(physics_detail::Entity* e);

  // Ownership and shapes.
  physics_detail::Entity* FindOwner(const Collider& c) const;
  physics_detail::Entity* NewEntity(RigidBody* rb, Object& anchor);
  void DestroyEntity(physics_detail::Entity* e);
  void Attach(physics_detail::ColliderEntry* entry, physics_detail::Entity* e);
  void Detach(physics_detail::ColliderEntry* entry);
  void MarkPending(physics_detail::ColliderEntry* entry);
  void RebuildShape(physics_detail::Entity* e);
  void UpdateResponse(physics_detail::Entity* e);
  void AddToWorld(physics_detail::Entity* e);
  void RemoveFromWorld(physics_detail::Entity* e);
  void UpdateMass(physics_detail::Entity* e);

  Engine& engine;
  PhysicsSettings settings;
  bool autoSync = true;

  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btBroadphaseInterface> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<physics_detail::SteppedWorld> world;
  std::unique_ptr<btStaticPlaneShape> groundShape;
  std::unique_ptr<btRigidBody> ground;

  std::vector<std::unique_ptr<physics_detail::Entity>> entities;
  std::vector<std::unique_ptr<physics_detail::ColliderEntry>> colliders;
  std::vector<physics_detail::ColliderEntry*> pending;
  // Entities whose objects moved since the last push, and kinematic ones that carry a velocity
  // Bullet must see (moved in this step, or in the last one and now to be stopped).
  std::vector<PoseFollower*> moved;
  std::vector<physics_detail::Entity*> velocityList;
  std::vector<physics_detail::Entity*> dynamics;  // dynamic entities in the world
  std::vector<physics_detail::SweepItem> sweep;    // every entity in the world, by least z
  std::vector<physics_detail::Entity*> nearNow;       // bodies moved by position near a dynamic one
  std::vector<physics_detail::Entity*> heldByBullet;  // such bodies in Bullet's world
  std::vector<physics_detail::Touch> swept;        // the sweep's touches of this step
  float stepSeconds = 0;
  uint64_t steps = 0;
  uint32_t nextSerial = 1;
  int bodyCount = 0;

  // Contact bookkeeping; every vector keeps its capacity from step to step.
  std::vector<physics_detail::Touch> scan;
  std::vector<uint64_t> touching;  // sorted keys of pairs that touch
  std::vector<uint64_t> nextTouching;
  std::vector<physics_detail::ContactEvent> events;
  std::vector<physics_detail::ContactEvent> delivering;
};

}  // namespace brontor
