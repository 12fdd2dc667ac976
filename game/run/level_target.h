#pragma once

#include <cstdint>

#include "game/state/level_range.h"

namespace brontor {

// The level's score target: 1000 at level 1, else 500 × level + 250 × (level ÷ 2) in whole
// numbers, the division rounding towards zero. The stored level is first brought into the
// playable range, so that no stored value takes the formula past 32 bits.
constexpr float LevelTargetFor(int32_t storedLevel) {
  const int32_t n = LevelInPlay(storedLevel);
  if (n == 1) return 1000;
  return static_cast<float>(500 * n + 250 * (n / 2));
}

}  // namespace brontor
