#include "platform/input/device_motion.h"

namespace brontor {
namespace {
constexpr float kStandardGravity = 9.80665f;
}

Vec3 AccelerationFromDeviceMotion(Vec3 includingGravity, int screenAngle) {
  const Vec3 pull = includingGravity / -kStandardGravity;
  // Only the four screen orientations exist; anything else reads as the nearest.
  const int quarter = ((screenAngle % 360 + 360 + 45) % 360) / 90;
  switch (quarter) {
    case 1: return {-pull.y, pull.x, pull.z};
    case 2: return {-pull.x, -pull.y, pull.z};
    case 3: return {pull.y, -pull.x, pull.z};
    default: return pull;
  }
}

}  // namespace brontor
