#include <limits>

#include "game/state/global_variables.h"
#include "platform/ui/image.h"
#include "tests/spine/run_end_fixture.h"

namespace brontor {
namespace {

using LevelEndTest = RunEndTest;

TEST_F(LevelEndTest, TheTargetClearsTheRoadAndPlacesTheLine150Ahead) {
  Drive();
  ASSERT_GT(State()["tags"].value("MainCar", 0), 0);
  float z = CarZ();
  ReachTarget();
  Step(1);
  Json s = State();
  EXPECT_EQ(s["run"]["state"], "target");
  EXPECT_EQ(s["car"]["tag"], "Untagged");
  for (const char* tag : {"MainCar", "Obstacle", "Truck", "Tank", "HealthPickup", "NitroBoost"})
    EXPECT_EQ(s["tags"].value(tag, 0), 0) << tag;
  Json lines = Ask({{"cmd", "objects"}, {"tag", "FinishLine"}})["objects"];
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["path"], "FinishLine2Lane(Clone)/Trigger");
  EXPECT_NEAR(lines[0]["z"].get<float>(), z + 150, 0.01f);
  EXPECT_NEAR(lines[0]["y"].get<float>(), 0.01f, 1e-4f);
}

TEST_F(LevelEndTest, CrossingPaysAStoresTheNextLevelAndCelebrates) {
  // Score, coins won: the division rounds towards zero.
  const std::pair<float, int> cases[] = {{1259, 125}, {1000, 100}};
  for (auto [score, won] : cases) {
    Relaunch("ready", true);
    GlobalVariables::coins = 40;
    Drive();
    ReachTarget();
    ScoreTo(score);
    ASSERT_GE(StepUntilState("finished", 200), 0);
    EXPECT_EQ(TextOf("CoinText"), "You won :<color=yellow> $" + std::to_string(won) + "</color>") << score;
    EXPECT_EQ(TextOf("LevelText2"), "Level Cleared");
    EXPECT_EQ(TextOf("totalCoinsText"), "$" + std::to_string(40 + won));
    EXPECT_FALSE(Shown("PauseButton"));
    for (const char* child : {"Confetti", "Arch", "Flags"})
      EXPECT_NE(GetEngine().Find(std::string("FinishLine2Lane(Clone)/") + child), nullptr) << child;
    // On disk at once, before the car is parked: closing the app now keeps the progress.
    EXPECT_FALSE(Shown("GiftBoxPanel"));
    GlobalVariables::ResetToInitialValues();
    ASSERT_TRUE(GlobalVariables::Load());
    EXPECT_EQ(GlobalVariables::level, 2);
    EXPECT_EQ(GlobalVariables::coins, 40 + won);
    EXPECT_FALSE(GlobalVariables::firstRun);
  }
}

// A balance near the largest int takes the payout up to it and no further, at the line and in a
// lost run alike.
TEST_F(LevelEndTest, ThePayoutStopsAtTheLargestBalance) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  for (bool cleared : {true, false}) {
    SCOPED_TRACE(cleared);
    Relaunch(cleared ? "ready" : "never", true);
    GlobalVariables::coins = kMax - 10;
    Drive();
    if (cleared) {
      ReachTarget();
      ASSERT_GE(StepUntilState("finished", 200), 0);
    } else {
      ScoreTo(999);
      RunDry();
      ASSERT_GE(StepUntilState("over", 100), 0);
    }
    EXPECT_EQ(GlobalVariables::coins, kMax);
    EXPECT_EQ(TextOf("totalCoinsText"), "$2147483647");
    GlobalVariables::coins = 0;
    ASSERT_TRUE(GlobalVariables::Load());
    EXPECT_EQ(GlobalVariables::coins, kMax);
  }
}

TEST_F(LevelEndTest, TheCarIsParkedTwoGameSecondsAfterTheLineAndTheRunIsReported) {
  Drive();
  ReachTarget();
  Gc().coinPickedCount = 3;
  Events();
  ASSERT_GE(StepUntilState("finished", 200), 0);
  EXPECT_NEAR(StepUntil([&] { return Shown("GiftBoxPanel"); }, 60), 30, 1) << "2 game seconds at time scale 2";
  Json s = State();
  EXPECT_EQ(s["car"]["active"], false);
  EXPECT_EQ(s["car"]["moveSpeed"], 0.0);
  EXPECT_EQ(TextOf("ContinueText"), "(Tap to Continue)");
  EXPECT_TRUE(TextOf("tip2").starts_with("Tip: "));
  std::vector<std::string> design;
  bool completed = false;
  std::vector<float> coinEvents;
  for (auto& e : Events()) {
    if (e["kind"] == "design") design.push_back(e["id"]);
    if (e["kind"] == "resource" && e["currency"] == "Coins") coinEvents.push_back(e["amount"].get<float>());
    EXPECT_FALSE(e["kind"] == "resource" && e["currency"] == "Diamond") << "no diamond was picked up";
    completed |= e["kind"] == "progression" && e["status"] == "complete" && e["id"] == "1";
  }
  EXPECT_TRUE(completed);
  EXPECT_EQ(design, (std::vector<std::string>{"NoOfHealthPickup", "NoOfNitroPickup", "NoOfLowHealth",
                                               "NoOfCarSmashed", "NoOfObjectSmashed", "NoOfBusHit"}));
  EXPECT_EQ(coinEvents, std::vector<float>{100 + 5 * 3});
}

// Past the line the fuel no longer matters: the bar over the car goes as it crosses, and stays
// gone while the car rolls on and once it is parked.
TEST_F(LevelEndTest, TheFuelBarGoesAtTheLineAndStaysGoneOnceTheCarIsParked) {
  Drive();
  EXPECT_TRUE(Shown("HealthCanvas0"));
  ReachTarget();
  ASSERT_GE(StepUntilState("finished", 200), 0);
  Step(1);
  EXPECT_FALSE(Shown("HealthCanvas0")) << "while the car rolls on";
  ASSERT_GE(StepUntil([&] { return Shown("GiftBoxPanel"); }, 60), 0);
  Step(10);
  EXPECT_FALSE(Shown("HealthCanvas0")) << "once it is parked";
}

// Coins and diamonds stay on the road for the drive-out past the line; what the car picks up
// there is on the HUD, and is kept from the moment the car is parked.
TEST_F(LevelEndTest, PickupsPastTheLineAreKeptOnceTheCarIsParked) {
  GlobalVariables::coins = 40;
  GlobalVariables::diamonds = 99;
  Drive();
  ReachTarget();
  ASSERT_GE(StepUntilState("finished", 200), 0);
  Json car = State()["car"];
  for (const char* pickup : {"Diamond", "Coin"})
    Ask({{"cmd", "spawn"}, {"template", pickup}, {"x", car["x"]}, {"y", 0}, {"z", car["z"].get<float>() + 8}});
  ASSERT_GE(StepUntil([&] { return Shown("GiftBoxPanel"); }, 60), 0);
  EXPECT_EQ(TextOf("DiamondText"), "100");
  EXPECT_EQ(TextOf("totalCoinsText"), "$145");
  Relaunch();
  Json g = State()["globals"];
  EXPECT_EQ(g["diamonds"], 100);
  EXPECT_EQ(g["coins"], 145);
  EXPECT_EQ(g["level"], 2);
}

TEST_F(LevelEndTest, TapsOnTheInterfaceNeverLoadTheNextLevelATapElsewhereDoes) {
  Drive();
  FinishLevel();
  // Something to press on the gift box screen.
  Object* panel = GetEngine().Find("GiftBoxPanel");
  panel->AddComponent<Image>()->raycastTarget = true;
  const uint64_t loads = GetEngine().SceneLoadCount();
  auto [x, y] = CentreOf("GiftBoxPanel");
  Tap(x, y);
  Step(3);
  EXPECT_EQ(GetEngine().SceneLoadCount(), loads);
  Tap(540, 1500);
  EXPECT_EQ(GetEngine().SceneLoadCount(), loads + 1);
  Step(1);
  EXPECT_EQ(State()["globals"]["level"], 2);
  EXPECT_EQ(RunState(), "start");
  EXPECT_EQ(Gc().levelTarget, 1250);
}

TEST_F(LevelEndTest, AFingerStillDownFromSteeringDoesNotSkipTheScreen) {
  Drive();
  Ask({{"cmd", "press"}, {"x", 540}, {"y", 1500}});
  FinishLevel();
  const uint64_t loads = GetEngine().SceneLoadCount();
  Step(10);
  EXPECT_EQ(GetEngine().SceneLoadCount(), loads) << "held since before the screen opened";
  Ask({{"cmd", "release"}, {"x", 540}, {"y", 1500}});
  Step(2);
  EXPECT_EQ(GetEngine().SceneLoadCount(), loads);
  Tap(540, 1500);
  EXPECT_EQ(GetEngine().SceneLoadCount(), loads + 1);
}

// A finger's tap lasts several frames: the press loads the next level at its first frame and is
// still down when the new scene starts. Its start screen shows all the same, and only a press
// that begins there starts the run.
TEST_F(LevelEndTest, APressOfSeveralFramesShowsTheNextStartScreenAndANewPressStartsTheRun) {
  for (int frames : {3, 40}) {
    SCOPED_TRACE(frames);
    // Level 5 next: neither level 2's control choice nor level 4's interstitial takes the taps.
    Relaunch("ready", true);
    PlayLevel(4);
    Drive();
    FinishLevel();
    const uint64_t loads = GetEngine().SceneLoadCount();
    Ask({{"cmd", "press"}, {"x", 540}, {"y", 1500}});
    Step(frames);
    Ask({{"cmd", "release"}, {"x", 540}, {"y", 1500}});
    Step(2);
    EXPECT_EQ(GetEngine().SceneLoadCount(), loads + 1);
    EXPECT_EQ(RunState(), "start");
    EXPECT_EQ(State()["car"]["enabled"], false);
    EXPECT_TRUE(Shown("TapText"));
    EXPECT_EQ(State()["globals"]["level"], 5);
    StartRun();
    Step(1);
    EXPECT_EQ(RunState(), "driving");
  }
}

TEST_F(LevelEndTest, AnInterstitialOnlyWhenTheNewLevelIsAMultipleOfFour) {
  const std::pair<int, bool> cases[] = {{3, true}, {5, false}, {7, true}, {10, false}};
  for (auto [level, shown] : cases) {
    PlayLevel(level);
    Drive();
    FinishLevel();
    ASSERT_EQ(Ads()["interstitial"], "ready") << level;
    Tap(540, 1500);
    Step(1);
    EXPECT_EQ(Ads()["interstitial"], shown ? "showing" : "ready") << level;
    EXPECT_EQ(Shown("InterstitialAdCard"), shown) << level;
    if (shown) {
      Step(61);
      Click("InterstitialAdClose");
      Step(1);
      EXPECT_EQ(Ads()["interstitial"], "loading") << "a fresh one after the close";
    }
  }
}

TEST_F(LevelEndTest, TheLevelCompletesOnceHoweverOftenTheTargetOrTheLineIsReported) {
  Drive();
  ReachTarget();
  ScoreTo(Gc().levelTarget + 300);
  ScoreTo(Gc().levelTarget + 600);
  Step(1);
  EXPECT_EQ(State()["tags"].value("FinishLine", 0), 1) << "one line for the level";
  ASSERT_GE(StepUntilState("finished", 200), 0);
  Gc().OnCrossFinishLine();
  Gc().OnCrossFinishLine();
  EXPECT_EQ(GlobalVariables::level, 2);
  EXPECT_EQ(GlobalVariables::coins, 160);
}

TEST_F(LevelEndTest, NoGameOverOnceTheLineIsCrossed) {
  Drive();
  ReachTarget();
  ASSERT_GE(StepUntilState("finished", 200), 0);
  RunDry();
  Step(40);
  EXPECT_EQ(RunState(), "finished");
  EXPECT_FALSE(Shown("FinalPanel"));
  EXPECT_FALSE(Shown("ContinueButton"));
  EXPECT_EQ(GlobalVariables::coins, 100) << "paid once";
  EXPECT_EQ(State()["timeScale"], 2.0);
}

}  // namespace
}  // namespace brontor
