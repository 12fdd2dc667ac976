#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

enum class LightType { Directional };

// The sun: shines along its object's forward axis and casts the scene's shadows.
class Light : public ComponentT<Light> {
 public:
  LightType type = LightType::Directional;
  Color color = Color::FromRgb8(255, 244, 226);
  float intensity = 1.0f;
  // 0: no shadows, 1: full shadows.
  float shadowStrength = 1.0f;
  bool castShadows = true;

  void SetShadowStrength(float s) { shadowStrength = Clamp01(s); }
  Vec3 Direction() const { return GetTransform().Forward(); }
};

}  // namespace brontor
