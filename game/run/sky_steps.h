#pragma once

#include <optional>
#include <span>

#include "platform/core/color.h"

namespace brontor {

// One step of the sky cycle: a day in light grey, through a red dusk and a dark night, back to
// a grey dawn. The darkest steps bring heavy rain, faint shadows and lightning.
struct SkyStep {
  Color tint;
  // Rain intensity, 0 (dry) to 1 (heaviest).
  float rain = 0;
  // The sun's shadow strength; empty leaves the scene's own value.
  std::optional<float> shadowStrength;
  bool lightning = false;
};

// The 14 steps in order.
std::span<const SkyStep> SkySteps();

}  // namespace brontor
