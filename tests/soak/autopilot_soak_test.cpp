// The autopilot plays level after level from a first launch, as a player would: every level
// ends cleanly, cleared or lost, and the world and the heap stay bounded. BRONTOR_SOAK_LEVELS
// sets how many (./dev soak: 100, under ASan and UBSan).
#include <cstdio>

#include "game/run/game_controller.h"
#include "tests/soak/soak_support.h"
#include "tests/spine/spine_fixture.h"

namespace brontor {
namespace {

using AutopilotSoak = SpineTest;

TEST_F(AutopilotSoak, LevelAfterLevelEndsCleanlyWithTheWorldBounded) {
  const int levels = test::SoakCount("BRONTOR_SOAK_LEVELS", 3);
  Ask({{"cmd", "autoplay"}, {"on", true}});
  const size_t objectsAtStart = GetEngine().LiveObjectCount();
  size_t peakHeap = 0;
  Json played = Json::array();
  // An hour of game time per level is far beyond what any level takes.
  const long frameCap = 3600L * 15 * levels;
  for (long frame = 0; played.size() < static_cast<size_t>(levels) && frame < frameCap; frame += 300) {
    Step(300);
    host_->GetAnalytics().Drain();
    peakHeap = std::max(peakHeap, test::HeapInUse());
    // The state keeps the most recent reports only; the new ones since the last look are added.
    const Json autoplay = State()["autoplay"];
    const Json& recent = autoplay["levels"];
    const size_t total = autoplay["levelsPlayed"].get<size_t>();
    ASSERT_LE(total - played.size(), recent.size()) << "more levels in 300 frames than the state keeps";
    for (size_t i = played.size(); i < total; ++i) played.push_back(recent[recent.size() - (total - i)]);
  }
  ASSERT_GE(played.size(), static_cast<size_t>(levels)) << "the autopilot got stuck";
  int cleared = 0, continues = 0, expected = 1;
  for (const Json& r : played) {
    cleared += r["cleared"].get<bool>();
    continues += r["continues"].get<int>();
    EXPECT_EQ(r["level"], expected) << r.dump();
    if (r["cleared"].get<bool>()) {
      EXPECT_GE(r["score"].get<float>(), GameController::TargetForLevel(expected)) << r.dump();
      ++expected;
    }
    EXPECT_GT(r["smashes"].get<int>(), 0) << r.dump();
  }
  const size_t peakObjects = host_->PeakObjectCount();
  std::printf("autopilot soak: %zu levels played, %d cleared, %d continues; peak %zu live objects (%zu at the start); "
              "peak heap %.1f MB, peak resident %.1f MB\n",
              played.size(), cleared, continues, peakObjects, objectsAtStart, peakHeap / 1e6,
              test::PeakResidentKb() / 1e3);
  EXPECT_GT(cleared, 0);
  EXPECT_LT(peakObjects, objectsAtStart + 1500) << "what the road places, it clears away";
  EXPECT_LT(peakHeap, 400e6);
}

}  // namespace
}  // namespace brontor
