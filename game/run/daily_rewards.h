#pragma once

#include <array>
#include <cstdint>

#include "platform/storage/date_time.h"

namespace brontor {

class Engine;

struct DailyReward {
  int32_t coins = 0;
  int32_t diamonds = 0;
};

// The reward of each day of the seven-day streak, day 1 first.
inline constexpr std::array<DailyReward, 7> kDailyRewards = {{
    {500, 0}, {0, 10}, {1000, 0}, {2000, 0}, {0, 20}, {5000, 0}, {0, 50},
}};

// Day n's reward; a day outside 1 to 7 pays what day 1 pays.
DailyReward DailyRewardForDay(int day);

// Whole units of 24 hours from `from` to `to`, rounded towards zero (negative when `to` is
// earlier). Kinds are not compared, as the device clock's dates all carry the local kind.
int64_t WholeDaysBetween(DateTime from, DateTime to);

// The local date and time on the engine's wall clock (the device clock when none is set up).
DateTime LocalNow(const Engine& engine);

}  // namespace brontor
