#include <fstream>

#include "tests/spine/run_end_fixture.h"

namespace brontor {
namespace {

class BestScoreTest : public RunEndTest {
 protected:
  Json Best() { return State()["globals"]["highScore"]; }
  void LoseWith(float score) {
    Drive();
    ScoreTo(score);
    RunDry();
    ASSERT_GE(StepUntilState("over", 200), 0);
  }
  void PlayAgain() {
    Click("PlayAgainButton");
    Step(2);
  }
};

// The best score is the record's high score: a run's end that beats it, lost or cleared, stores
// it, the final panel says so at once, and the start screen shows it.
TEST_F(BestScoreTest, ARunsEndThatBeatsTheBestStoresItAndBothScreensShowIt) {
  Relaunch("never");
  EXPECT_EQ(Best(), 0);
  EXPECT_FALSE(Shown("Canvas/BestText")) << "no best before the first run's end";
  LoseWith(999);
  EXPECT_EQ(Best(), 999);
  EXPECT_EQ(TextOf("FinalPanel/Card/BestText"), "New best : 999");
  PlayAgain();
  EXPECT_TRUE(Shown("Canvas/BestText"));
  EXPECT_EQ(TextOf("Canvas/BestText"), "Best : 999");
  LoseWith(500);
  EXPECT_EQ(Best(), 999) << "a lower score leaves the best";
  EXPECT_EQ(TextOf("FinalPanel/Card/BestText"), "Best : 999");
  PlayAgain();
  Drive();
  EXPECT_FALSE(Shown("Canvas/BestText")) << "the start screen's label goes with the run's start";
  FinishLevel();
  EXPECT_EQ(Best(), 1000) << "a cleared level counts too";
  Relaunch("never");
  EXPECT_EQ(TextOf("Canvas/BestText"), "Best : 1000") << "kept for the next launch";
  EXPECT_EQ(Best(), 1000);
}

// A best kept in the preference store by the build before is taken in where it is the higher.
TEST_F(BestScoreTest, ABestKeptInThePreferencesByTheBuildBeforeIsTakenIn) {
  Relaunch("never");
  Quit();
  Json prefs = Json::parse(std::ifstream(dir_ / "preferences.json"));
  prefs["BestScore"] = 750;
  std::ofstream(dir_ / "preferences.json") << prefs.dump();
  Relaunch("never");
  EXPECT_EQ(Best(), 750);
  EXPECT_EQ(TextOf("Canvas/BestText"), "Best : 750");
  LoseWith(500);
  EXPECT_EQ(TextOf("FinalPanel/Card/BestText"), "Best : 750");
  Relaunch("never");
  EXPECT_EQ(Best(), 750) << "stored with the record at the run's end";
}

}  // namespace
}  // namespace brontor
