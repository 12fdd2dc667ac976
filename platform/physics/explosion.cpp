#include "platform/physics/explosion.h"

namespace brontor {

Vec3 ExplosionImpulse(Vec3 bodyPosition, float strength, Vec3 center, float radius, float upwardsModifier) {
  if (radius <= 0) return {};
  float distance = Distance(bodyPosition, center);
  if (distance > radius) return {};
  Vec3 blastPoint = center - Vec3::Up() * upwardsModifier;
  Vec3 direction = (bodyPosition - blastPoint).Normalized();
  if (direction == Vec3{}) direction = Vec3::Up();
  return direction * (strength * (1.0f - distance / radius));
}

}  // namespace brontor
