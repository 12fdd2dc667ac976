#pragma once

#include <algorithm>
#include <cstdint>

namespace brontor {

// The stored level comes from a file and may hold any 32-bit number. Where a formula uses it,
// it is first brought into this range: far beyond any level a player reaches, yet the level
// target (625 × level) and the coins paid for a score near it stay well inside 32 bits, as
// does the next level. The stored value itself is never changed or refused for it.
inline constexpr int32_t kHighestLevel = 1000000;

constexpr int32_t LevelInPlay(int32_t storedLevel) { return std::clamp<int32_t>(storedLevel, 1, kHighestLevel); }

}  // namespace brontor
