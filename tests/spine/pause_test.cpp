#include "platform/audio/audio_listener.h"
#include "platform/ui/image.h"
#include "tests/spine/run_end_fixture.h"

namespace brontor {
namespace {

class PauseTest : public RunEndTest {
 protected:
  void PressPause() { Click("PauseButton"); }
  const ImageData* PauseSprite() {
    return GetEngine().FindAny("PauseButton")->GetComponent<Image>()->sprite.get();
  }
};

TEST_F(PauseTest, PauseFreezesEverythingAndResumesAtTwoWhateverTheScaleWas) {
  Drive();
  PressPause();
  Json s = State();
  EXPECT_EQ(s["run"]["state"], "paused");
  EXPECT_EQ(s["run"]["isPause"], true);
  EXPECT_EQ(s["timeScale"], 0.0);
  EXPECT_TRUE(AudioListener::pause);
  EXPECT_TRUE(Shown("PauseText"));
  EXPECT_EQ(PauseSprite(), Gc().Play.get());
  float z = CarZ();
  Step(30);
  EXPECT_EQ(CarZ(), z);
  // The button stays in reach over the pause screen.
  auto [x, y] = CentreOf("PauseButton");
  Tap(x, y);
  s = State();
  EXPECT_EQ(s["run"]["state"], "driving");
  EXPECT_EQ(s["timeScale"], 2.0);
  EXPECT_FALSE(AudioListener::pause);
  EXPECT_FALSE(Shown("PauseText"));
  EXPECT_EQ(PauseSprite(), Gc().Pause.get());
  // From a slow motion too, play resumes at 2.
  GetEngine().time.timeScale = 0.5f;
  PressPause();
  PressPause();
  EXPECT_EQ(State()["timeScale"], 2.0);
}

// A finger on the pause screen is not on the road: neither a swipe made there nor one that
// begins there and ends after the resume moves the car.
TEST_F(PauseTest, TouchesMadeWhilePausedDoNotSteer) {
  for (bool endsAfterResume : {false, true}) {
    SCOPED_TRACE(endsAfterResume);
    Relaunch("ready", true);
    Drive();
    Step(30);
    ASSERT_EQ(State()["car"]["laneNumber"], 1);
    PressPause();
    Ask({{"cmd", "press"}, {"x", 700}, {"y", 1500}});
    Step(1);
    Ask({{"cmd", "move"}, {"x", 550}, {"y", 1500}});
    Step(1);
    auto release = [&] {
      Ask({{"cmd", "release"}, {"x", 400}, {"y", 1500}});
      Step(2);
    };
    if (!endsAfterResume) release();
    PressPause();
    if (endsAfterResume) release();
    ASSERT_EQ(RunState(), "driving");
    Step(30);
    Json car = State()["car"];
    EXPECT_EQ(car["laneNumber"], 1);
    EXPECT_NEAR(car["x"].get<float>(), 5, 0.05f);
  }
}

TEST_F(PauseTest, NoPauseBehindTheEndOfRunScreens) {
  Drive();
  ReachOffer();
  Gc().PauseButtonPress();
  Gc().PauseButtonPress();
  EXPECT_EQ(State()["timeScale"], 0.0) << "behind the continue offer";
  EXPECT_FALSE(Shown("PauseButton"));
  Click("NoThanksButton");
  Gc().PauseButtonPress();
  Gc().PauseButtonPress();
  Json s = State();
  EXPECT_EQ(s["timeScale"], 0.0) << "behind the final panel";
  EXPECT_EQ(s["run"]["state"], "over");
  EXPECT_FALSE(AudioListener::pause);
}

TEST_F(PauseTest, APauseDuringTheThreeTwoOneHoldsAfterIt) {
  Drive();
  ReachOffer();
  Click("ContinueButton");
  WatchAdToTheEnd();
  Step(30);
  ASSERT_EQ(State()["run"]["state"], "resuming");
  PressPause();
  Step(90);
  Json s = State();
  EXPECT_FALSE(Shown("TimerText"));
  EXPECT_EQ(s["run"]["state"], "paused");
  EXPECT_EQ(s["timeScale"], 0.0);
  PressPause();
  EXPECT_EQ(State()["timeScale"], 2.0);
  EXPECT_EQ(RunState(), "driving");
}

TEST_F(PauseTest, LosingFocusMidRunPausesAndComingBackLeavesItPaused) {
  Step(1);
  GetEngine().ReportApplicationPause(true);
  GetEngine().ReportApplicationPause(false);
  EXPECT_EQ(RunState(), "start") << "no run yet";
  Drive();
  GetEngine().ReportApplicationPause(true);
  EXPECT_EQ(RunState(), "paused");
  GetEngine().ReportApplicationPause(false);
  Step(5);
  Json s = State();
  EXPECT_EQ(s["run"]["state"], "paused");
  EXPECT_EQ(s["timeScale"], 0.0);
  EXPECT_TRUE(Shown("PauseText"));
}

}  // namespace
}  // namespace brontor
