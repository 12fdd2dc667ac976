#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// Spins its object every frame about its own axes: 90 degrees a second about the vertical.
// Each frame's turn composes like any Euler rotation here (about z, then x, then y) and is
// applied after the object's current turn, so the axes are the object's own.
class Rotator : public ComponentT<Rotator> {
 public:
  void Update() override;

 protected:
  // Degrees per second about x, y and z.
  Vec3 rate{0, 90, 0};

 private:
  // The last frame's turn: frames mostly last alike, and the turn is the same again.
  Vec3 lastStep_{};
  Quat lastTurn_{};
  bool turnKnown_ = false;
};

// Tumbles as well: 180 degrees a second about its sideways axis with the 90 about the vertical.
class Rotator2 : public ComponentT<Rotator2, Rotator> {
 public:
  Rotator2() { rate = {180, 90, 0}; }
};

}  // namespace brontor
