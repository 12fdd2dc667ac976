#include "game/road/rotator.h"

#include <cstring>

#include "platform/core/engine.h"

namespace brontor {

void Rotator::Update() {
  const Vec3 step = rate * GetEngine().time.deltaTime;
  // Compared bit for bit, so that a turn of -0 degrees is worked out as itself.
  if (!turnKnown_ || std::memcmp(&step, &lastStep_, sizeof step) != 0) {
    turnKnown_ = true;
    lastStep_ = step;
    lastTurn_ = Quat::Euler(step);
  }
  Transform& t = GetTransform();
  t.SetLocalRotation(t.LocalRotation() * lastTurn_);
}

}  // namespace brontor
