#include "platform/physics/box_overlap.h"

#include <cmath>

namespace brontor::physics_detail {

bool IsIdentity(const btMatrix3x3& m) {
  return m[0][0] == 1 && m[1][1] == 1 && m[2][2] == 1 && m[0][1] == 0 && m[0][2] == 0 && m[1][0] == 0 && m[1][2] == 0 &&
         m[2][0] == 0 && m[2][1] == 0;
}

namespace {

// Keeps nearly parallel edges from making a cross product axis out of rounding noise.
constexpr btScalar kParallel = btScalar(1e-6);

}  // namespace

WorldBox PlaceBox(const btTransform& pose, const btVector3& half) {
  WorldBox box;
  box.centre = pose.getOrigin();
  box.basis = pose.getBasis();
  box.half = half;
  box.axisAligned = IsIdentity(box.basis);
  return box;
}

void WorldBox::Bounds(btVector3& lo, btVector3& hi) const {
  const btVector3 extent = axisAligned ? half : basis.absolute() * half;
  lo = centre - extent;
  hi = centre + extent;
}

// The separating axis test for two oriented boxes: the three face normals of each and the nine
// cross products of their edges, each box grown by half the gap.
bool BoxesWithin(const WorldBox& a, const WorldBox& b, btScalar gap) {
  const btVector3 grow(gap / 2, gap / 2, gap / 2);
  const btVector3 ea = a.half + grow, eb = b.half + grow;
  const btVector3 d = b.centre - a.centre;
  if (a.axisAligned && b.axisAligned)
    return std::fabs(d.x()) <= ea.x() + eb.x() && std::fabs(d.y()) <= ea.y() + eb.y() && std::fabs(d.z()) <= ea.z() + eb.z();

  // b's axes and the offset in a's frame.
  const btMatrix3x3 r = a.basis.transposeTimes(b.basis);
  btMatrix3x3 abs;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) abs[i][j] = std::fabs(r[i][j]) + kParallel;
  const btVector3 t = a.basis.transpose() * d;

  for (int i = 0; i < 3; ++i) {
    const btScalar rb = eb[0] * abs[i][0] + eb[1] * abs[i][1] + eb[2] * abs[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar ra = ea[0] * abs[0][j] + ea[1] * abs[1][j] + ea[2] * abs[2][j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar ra = ea[i1] * abs[i2][j] + ea[i2] * abs[i1][j];
      const btScalar rb = eb[j1] * abs[i][j2] + eb[j2] * abs[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool BoxesWithinOnTurned(const WorldBox& a, const WorldBox& b, btScalar farGap, btScalar nearGap, bool& near) {
  const btVector3 growFar(farGap / 2, farGap / 2, farGap / 2), growNear(nearGap / 2, nearGap / 2, nearGap / 2);
  const btVector3 fa = a.half + growFar, fb = b.half + growFar, na = a.half + growNear, nb = b.half + growNear;
  const btVector3 d = b.centre - a.centre;
  near = false;
  // b's axes and the offset in a's frame. Against an unturned box the products with the identity
  // are left out: they give the same entries but for the sign of a zero, which no test below
  // can see (each reads an entry, or a sum of products of them, through its magnitude).
  const btMatrix3x3 r = a.axisAligned ? b.basis : b.axisAligned ? a.basis.transpose() : a.basis.transposeTimes(b.basis);
  btMatrix3x3 abs;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) abs[i][j] = std::fabs(r[i][j]) + kParallel;
  const btVector3 t = a.axisAligned ? d : a.basis.transpose() * d;

  // Each axis: how far apart the centres are along it against the boxes' reach, far and near.
  bool isNear = true;
  auto test = [&](btScalar apart, btScalar reachFar, btScalar reachNear) {
    if (apart > reachFar) return false;
    isNear = isNear && apart <= reachNear;
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    const btScalar rf = fb[0] * abs[i][0] + fb[1] * abs[i][1] + fb[2] * abs[i][2];
    const btScalar rn = nb[0] * abs[i][0] + nb[1] * abs[i][1] + nb[2] * abs[i][2];
    if (!test(std::fabs(t[i]), fa[i] + rf, na[i] + rn)) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar rf = fa[0] * abs[0][j] + fa[1] * abs[1][j] + fa[2] * abs[2][j];
    const btScalar rn = na[0] * abs[0][j] + na[1] * abs[1][j] + na[2] * abs[2][j];
    if (!test(std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]), rf + fb[j], rn + nb[j])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar apart = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      const btScalar reachFar = (fa[i1] * abs[i2][j] + fa[i2] * abs[i1][j]) + (fb[j1] * abs[i][j2] + fb[j2] * abs[i][j1]);
      const btScalar reachNear = (na[i1] * abs[i2][j] + na[i2] * abs[i1][j]) + (nb[j1] * abs[i][j2] + nb[j2] * abs[i][j1]);
      if (!test(apart, reachFar, reachNear)) return false;
    }
  }
  near = isNear;
  return true;
}

}  // namespace brontor::physics_detail
