#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "tests/road/headless_drive.h"

namespace brontor::test {
namespace {

// The full game, headless: half an hour of play time at level 71 on the four-lane road, smashing
// what comes and burning fuel. The road must clear away what it places and the smashes what
// they throw, so the world stays within a fixed size.
TEST(HeadlessSoak, HalfAnHourAtLevel71OnFourLanesKeepsTheWorldBounded) {
  Log::SetQuiet(true);
  HeadlessDrive drive(71, 3, "soak");
  std::string error;
  ASSERT_TRUE(drive.Start(error)) << error;
  const size_t atStart = drive.GetEngine().LiveObjectCount();
  const float startZ = drive.PlayerZ();
  auto wallStart = std::chrono::steady_clock::now();
  while (drive.GameTime() < 30 * 60) drive.Frame();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const size_t final = drive.GetEngine().LiveObjectCount();
  std::printf("headless soak: %zu objects at the start, peak %zu, final %zu; %.0f km; %d restarts, %d lane changes, "
              "%d smashes, %d fuel cans, %d refuels; %.0fx real time\n",
              atStart, drive.Peak(), final, (drive.PlayerZ() - startZ) / 1000, drive.Restarts(), drive.LaneChanges(),
              drive.Smashes(), drive.FuelCans(), drive.Refuels(), 30 * 60 / wall);
  EXPECT_GT(drive.PlayerZ() - startZ, 50000);
  // The car meets something to smash every few seconds, and in half an hour burns many tanks.
  EXPECT_GT(drive.Smashes(), 150);
  EXPECT_GT(drive.FuelCans() + drive.Refuels(), 10);
  EXPECT_LT(drive.Peak(), atStart + 500);
  EXPECT_LT(final, atStart + 500);
}

}  // namespace
}  // namespace brontor::test
