#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/storage/date_time.h"

namespace brontor {

inline constexpr int kCarCount = 8;

// A car number that can index the per-car tables: anything outside 0 to 7 means car 0.
constexpr int CarOrFirst(int car) { return car >= 0 && car < kCarCount ? car : 0; }

// The car property table: per car, its full fuel (column 0) and its speed (column 1).
using CarPropertyTable = std::array<std::array<float, 2>, kCarCount>;

// First-launch values of the car tables; once a file is stored, the file's values rule.
inline constexpr CarPropertyTable kInitialCarProperties = {{
    {100, 45}, {100, 50}, {125, 55}, {150, 60}, {170, 70}, {200, 55}, {200, 55}, {300, 50},
}};
inline constexpr std::array<int32_t, kCarCount> kInitialUpgradeLevels = {1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array<bool, kCarCount> kInitialCarsUnlocked = {true, false, false, false,
                                                                    false, false, false, false};
// The most that upgrades raise a car's full fuel and speed to.
inline constexpr float kMaxCarFuel = 500;
inline constexpr float kMaxCarSpeed = 120;
// The gift box's free upgrades pass those caps, step after step, up to where a car still plays:
// beyond about 500 a car crosses a whole vehicle in one physics step and meets nothing on the road.
// Both lie hundreds of levels of rewards beyond the bought caps.
inline constexpr float kMaxRewardCarFuel = 5000;
inline constexpr float kMaxRewardCarSpeed = 500;
// The daily-reward streak runs over this many days.
inline constexpr int32_t kStreakDays = 7;
// The version of the save files that this build writes.
inline constexpr int32_t kLatestSaveVersion = 2;

// The one process-wide record of progress, cars, dates and settings. Every component reads and
// writes these fields directly; scene reloads leave them alone. A change lasts beyond the app
// only once the record holding it is stored (Save, Save2, Save3 write playerInfo.dat,
// playerInfo2.dat and playerInfo3.dat in the persistent data folder).
struct GlobalVariables {
  // Record 1: progress, economy and the car tables.
  static inline int32_t level = 1;
  static inline int32_t coins = 0;
  static inline int32_t diamonds = 0;
  static inline float highScore = 0;
  static inline bool firstRun = true;
  static inline std::array<int32_t, kCarCount> carSpeed = kInitialUpgradeLevels;
  static inline std::array<int32_t, kCarCount> carFuel = kInitialUpgradeLevels;
  static inline CarPropertyTable carProperties = kInitialCarProperties;

  // Record 2: cars owned, selected car, dates, counters and settings.
  static inline std::array<bool, kCarCount> isCarUnlocked = kInitialCarsUnlocked;
  static inline int32_t currentCar = 0;
  // Year 1 (tick 0) means the streak has never started.
  static inline DateTime dailyRewardDate{};
  static inline int32_t continuousDays = 0;
  static inline DateTime serverDate{};
  static inline int32_t sessionCount = 0;
  static inline bool feedback = false;
  static inline bool swipeControl = true;

  // Record 3: version of the save files.
  static inline int32_t gameVersion = 0;

  // Never stored: they start from these values at every launch.
  static inline bool showControlOption = false;
  static inline int32_t roadSetSelected = 1;

  static void Save();
  static void Save2();
  static void Save3();
  // Record 1, 2 or 3's store with its outcome: false, with the reason, when the file could not
  // be written (the previous file is then kept, and the failure logged).
  static bool Save(int record, std::string& error);
  // True when the file was there and was read; a missing or unreadable file changes nothing.
  static bool Load();
  static bool Load2();
  static bool Load3();
  // The start-up check of the files' version, before the garage loads records 1 and 2.
  static void CheckSaveVersion();

  // Puts every field back to its first-launch value, as a fresh process would have it.
  static void ResetToInitialValues();
};

}  // namespace brontor
