#include <chrono>
#include <cstdio>

#include "tests/road/road_drive.h"
#include "tests/road/road_fixture.h"

namespace brontor::test {
namespace {

// Half an hour of play time at the busiest level on the four-lane road, at the play time
// scale: whatever the road places must also leave, so the world stays the same size.
TEST(RoadSoak, HalfAnHourAtLevel71OnFourLanesKeepsTheWorldBounded) {
  Log::SetQuiet(true);
  RoadDrive drive(71, 4, 71);
  Engine& engine = drive.engine;
  Object* player = drive.player;

  const size_t scenery = engine.LiveObjectCount();
  size_t peak = 0;
  const double gameSeconds = 30 * 60;
  auto wallStart = std::chrono::steady_clock::now();
  while (engine.time.time < gameSeconds) {
    drive.Frame();
    peak = std::max(peak, engine.LiveObjectCount());
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  size_t final = engine.LiveObjectCount();
  std::printf("road soak: scenery %zu, peak %zu, final %zu objects; %.0f km driven; %.0fx real time\n", scenery,
              peak, final, player->transform.Position().z / 1000, gameSeconds / wall);
  // About 81 km of road: 81 fills of 25 copies each, yet the world holds only the last
  // minute or so of content.
  EXPECT_GT(player->transform.Position().z, 80000);
  EXPECT_LT(peak - scenery, 400u);
  EXPECT_LT(final - scenery, 400u);
}

}  // namespace
}  // namespace brontor::test
