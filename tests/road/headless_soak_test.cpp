#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "game/road/leave_behind_player.h"
#include "tests/road/headless_drive.h"

namespace brontor::test {
namespace {

// The full game, headless: half an hour of play time at level 71 on the four-lane road, smashing
// what comes and burning fuel, through its junctions with their cross traffic and its bus and
// truck groups. The road must clear away what it places and the smashes what they throw, so the
// world stays within a fixed size.
TEST(HeadlessSoak, HalfAnHourAtLevel71OnFourLanesKeepsTheWorldBounded) {
  Log::SetQuiet(true);
  HeadlessDrive drive(71, 3, "soak");
  std::string error;
  ASSERT_TRUE(drive.Start(error)) << error;
  const size_t atStart = drive.GetEngine().LiveObjectCount();
  const float startZ = drive.PlayerZ();
  auto wallStart = std::chrono::steady_clock::now();
  Engine& engine = drive.GetEngine();
  Object* junction = engine.Find("RoadSet4Lane/RoadSection1/Features/HorizontalRoad");
  ASSERT_NE(junction, nullptr);
  size_t crossPeak = 0, groupPeak = 0;
  for (long frame = 0; drive.GameTime() < 30 * 60; ++frame) {
    drive.Frame();
    if (frame % 60) continue;
    size_t group = 0;
    for (Object* o : engine.AllObjects()) group += o->GetComponent<LeaveBehindPlayer>() != nullptr;
    crossPeak = std::max(crossPeak, static_cast<size_t>(junction->ChildCount()));
    groupPeak = std::max(groupPeak, group);
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const size_t final = drive.GetEngine().LiveObjectCount();
  std::printf("headless soak: %zu objects at the start, peak %zu, final %zu; %.0f km; %d explosions, %d lane changes, "
              "%d smashes, %d fuel cans; junction up to %zu objects, up to %zu group vehicles; %.0fx real time\n",
              atStart, drive.Peak(), final, (drive.PlayerZ() - startZ) / 1000, drive.Restarts(), drive.LaneChanges(),
              drive.Smashes(), drive.FuelCans(), crossPeak, groupPeak, 30 * 60 / wall);
  EXPECT_GE(crossPeak, 25u) << "the junctions' cross traffic came";
  EXPECT_GE(groupPeak, 4u) << "the groups came";
  EXPECT_GT(drive.PlayerZ() - startZ, 50000);
  // The car meets something to smash every few seconds, and in half an hour burns many tanks.
  EXPECT_GT(drive.Smashes(), 150);
  EXPECT_GT(drive.FuelCans(), 10);
  EXPECT_LT(drive.Peak(), atStart + 500);
  EXPECT_LT(final, atStart + 500);
}

}  // namespace
}  // namespace brontor::test
