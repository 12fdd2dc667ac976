#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "game/state/global_variables.h"
#include "game/state/level_range.h"

namespace brontor {

// The values a field of the game state can hold: everything the game itself stores, and nothing
// that would break a run. A record that loads with a value outside its field's range has that
// value replaced by the field's first-launch value; the channel's `set` refuses it.
template <class T>
struct FieldRange {
  T lo;
  T hi;
  // False for NaN, which lies in no range.
  constexpr bool Holds(T value) const { return value >= lo && value <= hi; }
};

namespace field_range {

inline constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// The level after the highest one played is stored too.
inline constexpr FieldRange<int32_t> kLevel{1, kHighestLevel + 1};
// Coins and diamonds.
inline constexpr FieldRange<int32_t> kBalance{0, kInt32Max};
inline constexpr FieldRange<float> kHighScore{0, std::numeric_limits<float>::max()};
// carSpeed and carFuel: the gift box raises them with no price, so with no end but 32 bits.
inline constexpr FieldRange<int32_t> kUpgradeLevel{1, kInt32Max};
inline constexpr FieldRange<int32_t> kCar{0, kCarCount - 1};
inline constexpr FieldRange<int32_t> kStreakDay{0, kStreakDays};
inline constexpr FieldRange<int32_t> kSessionCount{0, kInt32Max};
inline constexpr FieldRange<int32_t> kSaveVersion{0, kLatestSaveVersion};
// Two, three or four lanes.
inline constexpr FieldRange<int32_t> kRoadSet{1, 3};

// A car's full fuel and speed: from its first-launch values, which upgrades only ever raise, to
// where the gift box's free upgrades stop.
constexpr FieldRange<float> CarFuel(int car) { return {kInitialCarProperties[CarOrFirst(car)][0], kMaxRewardCarFuel}; }
constexpr FieldRange<float> CarSpeed(int car) { return {kInitialCarProperties[CarOrFirst(car)][1], kMaxRewardCarSpeed}; }

}  // namespace field_range

// "from 1 to 1000001": whole numbers without a fraction, others with the fewest digits.
std::string RangeText(double lo, double hi);
template <class T>
std::string RangeText(FieldRange<T> range) {
  return RangeText(static_cast<double>(range.lo), static_cast<double>(range.hi));
}

}  // namespace brontor
