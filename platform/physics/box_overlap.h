#pragma once

// Oriented boxes in the world and the overlap test the physics world runs itself for pairs that
// Bullet never needs to solve (bodies moved by position against each other and against scenery).
// Included only by this module's sources.

#include <btBulletDynamicsCommon.h>

namespace brontor::physics_detail {

struct WorldBox {
  btVector3 centre{0, 0, 0};
  btMatrix3x3 basis = btMatrix3x3::getIdentity();  // columns: the box's axes in the world
  btVector3 half{0, 0, 0};
  bool axisAligned = true;  // basis is exactly the identity

  // The smallest world-aligned box around it.
  void Bounds(btVector3& lo, btVector3& hi) const;
};

// Exactly the identity: a box that never turned, whose bounds are the box itself.
bool IsIdentity(const btMatrix3x3& m);

WorldBox PlaceBox(const btTransform& pose, const btVector3& half);

// True when the boxes overlap or are at most `gap` apart along every separating axis.
bool BoxesWithin(const WorldBox& a, const WorldBox& b, btScalar gap);

}  // namespace brontor::physics_detail
