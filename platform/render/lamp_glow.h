#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// Lamps that glow once the sky darkens: a vehicle's head and tail lamps. The frame builder draws
// each as a soft additive disc, and the headlamps' light as a pool on the road ahead, as strongly
// as the sky is dark (RenderSettings::lampGlow); by day nothing is drawn. Only ever drawn.
class LampGlow : public ComponentT<LampGlow> {
 public:
  struct Lamp {
    Vec3 at;      // in the object's space
    Vec3 facing;  // the way it shines, in the object's space: seen from behind it hardly glows
    Color color;
    float size = 1;
  };
  std::vector<Lamp> lamps;
  // The pool of headlamp light on the road, in the object's space: it starts at beamFrom and
  // reaches beamLength along +z, widening from beamNear to beamFar. None when the length is 0.
  Vec3 beamFrom;
  float beamLength = 0;
  float beamNear = 2.5f;
  float beamFar = 6;
  Color beamColor = Color(1, 0.92f, 0.7f, 1);
};

}  // namespace brontor
