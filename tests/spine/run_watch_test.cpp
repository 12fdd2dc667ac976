#include "app/run_watch.h"
#include "tests/spine/run_end_fixture.h"

namespace brontor {
namespace {

class RunWatchTest : public RunEndTest {
 protected:
  RunWatch watch_;
  int started_ = 0;
  // Runs frames one by one, reading the watch after each as the page does; the last reading.
  RunWatch::Reading Frames(int n) {
    RunWatch::Reading r;
    for (int i = 0; i < n; ++i) {
      Step(1);
      r = watch_.Read(GetEngine());
      started_ += r.started ? 1 : 0;
    }
    return r;
  }
  void TapRoad() {
    Ask({{"cmd", "press"}, {"x", 540}, {"y", 1300}});
    Frames(1);
    Ask({{"cmd", "release"}, {"x", 540}, {"y", 1300}});
  }
};

// Played from the starting tap (the one frame that says so) until a pause or the end of the run;
// resuming plays again without starting anew, and the next scene's tap starts again.
TEST_F(RunWatchTest, PlayedFromTheStartingTapUntilPausedOrOver) {
  PastTheGuidedRun();
  EXPECT_FALSE(Frames(3).playing) << "the start screen";
  TapRoad();
  EXPECT_TRUE(Frames(3).playing);
  EXPECT_EQ(started_, 1);
  Click("PauseButton");
  EXPECT_FALSE(Frames(1).playing) << "paused";
  Click("PauseButton");
  EXPECT_TRUE(Frames(1).playing) << "resumed";
  Ask({{"cmd", "set"}, {"field", "car.health"}, {"value", 0}});
  EXPECT_FALSE(Frames(30).playing) << "over";
  EXPECT_EQ(started_, 1);
  Ask({{"cmd", "reload"}});
  EXPECT_FALSE(Frames(2).playing) << "the next start screen";
  TapRoad();
  EXPECT_TRUE(Frames(3).playing);
  EXPECT_EQ(started_, 2);
}

}  // namespace
}  // namespace brontor
