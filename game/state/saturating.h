#pragma once

#include <cstdint>
#include <limits>

namespace brontor {

// Coins, diamonds and the session count are 32-bit, as the save files hold them. What the game
// adds to them stops at the largest (or smallest) value instead of wrapping round, so a full
// balance never turns negative after a level.
constexpr int32_t SaturatingAdd(int32_t total, int32_t amount) {
  const int64_t sum = static_cast<int64_t>(total) + amount;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace brontor
