#pragma once

#include "platform/core/math.h"

namespace brontor {

// The impulse a blast gives a body whose centre is at `bodyPosition`.
//
// distance = |bodyPosition - center|. Beyond `radius` (or for a radius of zero or less) the
// impulse is zero. Inside, its size is strength * (1 - distance / radius), falling linearly
// from the full strength at the centre to nothing at the rim. Its direction runs from the
// blast point to the body, where the blast point is `center` lowered by `upwardsModifier`
// along -y: a positive modifier makes the blast come from below, so it lifts what it pushes.
// A body exactly at the blast point is pushed straight up.
Vec3 ExplosionImpulse(Vec3 bodyPosition, float strength, Vec3 center, float radius, float upwardsModifier);

}  // namespace brontor
