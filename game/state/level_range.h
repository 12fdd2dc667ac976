#pragma once

#include <algorithm>
#include <cstdint>

namespace brontor {

// The highest level played: far beyond any level a player reaches, yet the level target
// (625 × level) and the coins paid for a score near it stay well inside 32 bits, as does the
// next level. A loaded level beyond the next one is replaced as the record loads; where a
// formula uses the level it is still brought into this range first, whatever set it.
inline constexpr int32_t kHighestLevel = 1000000;

constexpr int32_t LevelInPlay(int32_t storedLevel) { return std::clamp<int32_t>(storedLevel, 1, kHighestLevel); }

}  // namespace brontor
