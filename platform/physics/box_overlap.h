#pragma once

// Oriented boxes in the world and the overlap test the physics world runs itself for pairs that
// Bullet never needs to solve (bodies moved by position against each other and against scenery).
// Included only by this module's sources.

#include <btBulletDynamicsCommon.h>

#include <cmath>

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

// BoxesWithin for a far gap and a near one (no wider than the far one) in one pass: the axes
// are worked out once and each test is the one BoxesWithin makes. Returns the far answer and
// sets `near` to the near one; boxes that never turned, as most of the road's, are tested inline.
bool BoxesWithinOnTurned(const WorldBox& a, const WorldBox& b, btScalar farGap, btScalar nearGap, bool& near);
inline bool BoxesWithin(const WorldBox& a, const WorldBox& b, btScalar farGap, btScalar nearGap, bool& near) {
  if (!a.axisAligned || !b.axisAligned) return BoxesWithinOnTurned(a, b, farGap, nearGap, near);
  const btScalar growFar = farGap / 2, growNear = nearGap / 2;
  const btVector3 d = b.centre - a.centre;
  near = true;
  for (int i = 0; i < 3; ++i) {
    const btScalar apart = std::fabs(d[i]);
    if (apart > (a.half[i] + growFar) + (b.half[i] + growFar)) return near = false;
    near = near && apart <= (a.half[i] + growNear) + (b.half[i] + growNear);
  }
  return true;
}

}  // namespace brontor::physics_detail
