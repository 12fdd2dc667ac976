#include "game/state/global_variables.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/image.h"
#include "tests/spine/run_end_fixture.h"

namespace brontor {
namespace {

class GameOverTest : public RunEndTest {
 protected:
  // `FindAny` also finds inactive objects, so the fill can still be read after the button is
  // hidden.
  Image& ContinueFill() { return *GetEngine().FindAny("ContinueButton")->GetComponent<Image>(); }
  // The mark is found by its place, the button's second child, so reordering the children breaks
  // these tests.
  Object& Hurry() { return *GetEngine().FindAny("ContinueButton")->Child(1); }
  // Reading the events uses them up, so this counts failures since the last read; a second call
  // would not see the same ones again.
  int FailEvents() {
    int n = 0;
    for (auto& e : Events()) n += e["kind"] == "progression" && e["status"] == "fail";
    return n;
  }
};

TEST_F(GameOverTest, WithNoAdReadyTheFinalPanelFollowsTheSlowMotion) {
  Relaunch("never");
  // Starting with 10 coins shows that the winnings are added to the balance: 999 points pay $99, a
  // tenth rounded down, which makes $109.
  GlobalVariables::coins = 10;
  Drive();
  ScoreTo(999);
  RunDry();
  ASSERT_GE(StepUntilState("exploding", 20), 0) << "at the next drain tick";
  Json s = State();
  EXPECT_EQ(s["run"]["state"], "exploding");
  EXPECT_EQ(s["timeScale"].get<float>(), 0.8f);
  EXPECT_EQ(s["car"]["active"], false);
  EXPECT_NE(GetEngine().Find("Explosion(Clone)"), nullptr);
  // 1.5 game seconds at 0.8 are 1.875 real seconds: 57 frames.
  EXPECT_NEAR(StepUntilState("over", 80), 56, 1);
  s = State();
  EXPECT_EQ(s["timeScale"], 0.0);
  EXPECT_TRUE(Shown("FinalPanel"));
  EXPECT_FALSE(Shown("ContinueButton"));
  EXPECT_EQ(TextOf("FinalScoreText"), "Score : 999");
  EXPECT_EQ(TextOf("HighScoreText"), "You won :<color=yellow> $99</color>");
  EXPECT_TRUE(TextOf("tip").starts_with("Tip: "));
  EXPECT_EQ(TextOf("totalCoinsText"), "$109");
  EXPECT_EQ(FailEvents(), 1);
  // Paid and stored though the level was lost; the level stays.
  GlobalVariables::ResetToInitialValues();
  ASSERT_TRUE(GlobalVariables::Load());
  EXPECT_EQ(GlobalVariables::coins, 109);
  EXPECT_EQ(GlobalVariables::level, 1);
}

// The explosion where the car was is fire glowing through a dark column of smoke, both drawn as
// soft puffs.
TEST_F(GameOverTest, TheExplosionIsFireAndSmoke) {
  Drive();
  RunDry();
  ASSERT_GE(StepUntilState("exploding", 20), 0);
  Object* blast = GetEngine().Find("Explosion(Clone)");
  ASSERT_NE(blast, nullptr);
  bool fire = false, smoke = false;
  for (ParticleEmitter* e : blast->GetComponentsInChildren<ParticleEmitter>()) {
    const ParticleStyle& s = e->style;
    const Color c = s.colorStart;
    fire = fire || (s.additive && s.round && c.r > c.g && c.g > c.b);
    smoke = smoke || (!s.additive && s.round && c.r + c.g + c.b < 0.6f && c.a > 0.8f);
  }
  EXPECT_TRUE(fire) << "a warm glow";
  EXPECT_TRUE(smoke) << "dark, thick smoke";
}

TEST_F(GameOverTest, TheOfferCountsDownIn81StepsWithTheMarkFromStep31) {
  Drive();
  ReachOffer();
  EXPECT_TRUE(Shown("ContinueButton"));
  float last = ContinueFill().fillAmount;
  EXPECT_EQ(last, 1.0f);
  // A step is a frame in which the fill changed. `markFrom` keeps the step count at which the mark
  // was first seen, and 0 means not yet.
  int steps = 0, markFrom = 0;
  for (int frame = 0; frame < 400 && RunState() == "offer"; ++frame) {
    Step(1);
    if (ContinueFill().fillAmount != last) {
      last = ContinueFill().fillAmount;
      ++steps;
    }
    // This comes after the step is counted, so a mark that appears together with step 31 is
    // recorded as 31.
    if (!markFrom && Hurry().ActiveSelf()) markFrom = steps;
  }
  EXPECT_EQ(RunState(), "over");
  EXPECT_EQ(steps, 81);
  EXPECT_EQ(markFrom, 31);
  EXPECT_FALSE(Shown("ContinueButton"));
  EXPECT_TRUE(Shown("FinalPanel"));
  EXPECT_EQ(FailEvents(), 1);
}

TEST_F(GameOverTest, DecliningEndsTheRunOnceAndTheCountdownStops) {
  Drive();
  ReachOffer();
  Step(20);
  Click("NoThanksButton");
  EXPECT_EQ(RunState(), "over");
  EXPECT_TRUE(Shown("FinalPanel"));
  const float fill = ContinueFill().fillAmount;
  // Ten real seconds are enough for a countdown still running to change the fill or to report a
  // second failure.
  Step(300);
  EXPECT_EQ(ContinueFill().fillAmount, fill) << "the countdown stopped";
  EXPECT_EQ(FailEvents(), 1);
}

TEST_F(GameOverTest, AWatchedAdResumesOnceAfterItClosesWithAThreeTwoOne) {
  Drive();
  // At a tenth of the score, 400 points would pay $40 if the run ended, so the zero balance
  // checked last shows that it did not.
  ScoreTo(400);
  ReachOffer();
  const float z = CarZ();
  Click("ContinueButton");
  EXPECT_EQ(RunState(), "ad");
  ASSERT_GE(StepUntil([&] { return TextOf("RewardedAdCountdown").starts_with("Reward earned"); }, 200), 0);
  // The reward is earned but the ad still covers the game: nothing runs unseen beneath it.
  Step(10);
  EXPECT_EQ(RunState(), "ad");
  EXPECT_FALSE(Shown("TimerText"));
  Click("RewardedAdClose");
  Step(1);
  Json s = State();
  EXPECT_EQ(s["run"]["state"], "resuming");
  EXPECT_EQ(s["car"]["active"], true);
  // The continue sets the car 10 units ahead of where the run stopped.
  EXPECT_NEAR(s["car"]["z"].get<float>(), z + 10, 1e-3f);
  EXPECT_EQ(TextOf("TimerText"), "3");
  EXPECT_FALSE(Shown("ContinueButton"));
  EXPECT_EQ(s["ads"]["rewarded"], "loading") << "a fresh rewarded ad after the close";
  // The road is emptied of traffic, obstacles and pickups, so the car does not resume into what
  // ended its run.
  for (const char* tag : {"MainCar", "Obstacle", "Truck", "Tank", "HealthPickup", "NitroBoost"})
    EXPECT_EQ(s["tags"].value(tag, 0), 0) << tag;
  EXPECT_NEAR(StepUntil([&] { return !Shown("TimerText"); }, 120), 90, 1) << "three real seconds";
  s = State();
  EXPECT_EQ(s["run"]["state"], "driving");
  EXPECT_EQ(s["timeScale"], 2.0);
  // A full tank and a fresh drain, whose first deduction (car 0 burns 1) comes at once.
  EXPECT_EQ(s["car"]["health"].get<float>(), s["car"]["maxHealth"].get<float>() - 1);
  EXPECT_EQ(FailEvents(), 0);
  EXPECT_FALSE(Shown("FinalPanel"));
  EXPECT_EQ(GlobalVariables::coins, 0) << "a continued run pays nothing yet";
}

TEST_F(GameOverTest, ASecondGameOverOffersAgainFullAndWithoutTheMark) {
  Drive();
  ReachOffer();
  // Waits long enough for the mark to come on, so that the second offer has something to reset.
  Step(200);
  ASSERT_TRUE(Hurry().ActiveSelf());
  Click("ContinueButton");
  WatchAdToTheEnd();
  ASSERT_GE(StepUntilState("driving", 150), 0);
  // The fresh rewarded ad loads while driving.
  Step(40);
  // Without a loaded rewarded ad the second game over would go straight to the final panel.
  ASSERT_EQ(Ads()["rewarded"], "ready");
  ReachOffer();
  EXPECT_EQ(ContinueFill().fillAmount, 1.0f);
  EXPECT_FALSE(Hurry().ActiveSelf());
  // A countdown left over from the first offer could switch the mark on again within these frames.
  Step(10);
  EXPECT_FALSE(Hurry().ActiveSelf()) << "more than five seconds are left";
}

// While the reward is still to come the card asks the player to watch on; once it is earned
// it says only that, and how to go on.
TEST_F(GameOverTest, TheAdStopsAskingToBeWatchedOnceTheRewardIsEarned) {
  Drive();
  ReachOffer();
  Click("ContinueButton");
  ASSERT_GE(StepUntil([&] { return Shown("RewardedAdCard"); }, 5), 0);
  EXPECT_TRUE(Shown("RewardedAdCard/Hint"));
  EXPECT_EQ(TextOf("RewardedAdCard/Hint"), "Watch to the end to earn the reward");
  ASSERT_GE(StepUntil([&] { return TextOf("RewardedAdCountdown").starts_with("Reward earned"); }, 200), 0);
  EXPECT_FALSE(Shown("RewardedAdCard/Hint"));
}

// Each offer of one run names what ended it this time; after a truck or a tank nothing on the
// offer speaks of fuel.
TEST_F(GameOverTest, TheOffersTitleSaysWhatEndedTheRun) {
  struct Case {
    const char* vehicle;  // nullptr: the tank runs dry
    const char* title;
  };
  const Case cases[] = {{"TankGreen", "TANK CRASH!"}, {"CityBus", "TRUCK CRASH!"}, {nullptr, "OUT OF FUEL!"}};
  Drive();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    if (c.vehicle) {
      Ask({{"cmd", "set"}, {"field", "car.health"}, {"value", 10}});
      Json car = State()["car"];
      Ask({{"cmd", "spawn"}, {"template", c.vehicle}, {"x", car["x"]}, {"y", 0}, {"z", car["z"].get<float>() + 14}});
    } else {
      RunDry();
    }
    ASSERT_GE(StepUntilState("offer", 100), 0);
    EXPECT_EQ(TextOf("ContinueButton/Title"), c.title);
    const Json ui = Ask({{"cmd", "ui"}});
    for (const Json& e : ui["elements"]) {
      if (!c.vehicle || !e.contains("text") || e["path"].get<std::string>().find("ContinueButton") == std::string::npos) continue;
      std::string text = e["text"];
      for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(text.find("FUEL"), std::string::npos) << e["path"];
    }
    Click("ContinueButton");
    WatchAdToTheEnd();
    ASSERT_GE(StepUntilState("driving", 150), 0);
    Step(40);
    ASSERT_EQ(Ads()["rewarded"], "ready");
  }
}

TEST_F(GameOverTest, AnAdClosedEarlyEndsTheRunAndLoadsAnother) {
  Drive();
  ReachOffer();
  Click("ContinueButton");
  // One second into the ad the reward is not yet earned, so closing it now counts as giving up.
  Step(30);
  Click("RewardedAdClose");
  Step(1);
  EXPECT_EQ(RunState(), "over");
  EXPECT_TRUE(Shown("FinalPanel"));
  EXPECT_EQ(Ads()["rewarded"], "loading");
  // Leaves time for a late resume or a second end, either of which the checks below would catch.
  Step(200);
  EXPECT_EQ(FailEvents(), 1);
  EXPECT_FALSE(Shown("TimerText"));
}

TEST_F(GameOverTest, AnAdThatFailsToShowEndsTheRunAsADecline) {
  Drive();
  ReachOffer();
  // The failure is switched on only once the offer stands, because the offer itself needs an ad
  // that is ready.
  Ask({{"cmd", "ads"}, {"mode", "fail"}});
  Click("ContinueButton");
  Step(2);
  EXPECT_EQ(RunState(), "over");
  EXPECT_TRUE(Shown("FinalPanel"));
  EXPECT_FALSE(Shown("RewardedAdCard"));
  EXPECT_EQ(FailEvents(), 1);
}

TEST_F(GameOverTest, AContinueThatCarriesTheCarOverTheLineCompletesTheLevel) {
  Drive();
  ReachTarget();
  Step(1);
  const float line = Ask({{"cmd", "objects"}, {"tag", "FinishLine"}})["objects"][0]["z"].get<float>();
  // A leap can land the car clear of a thin line's trigger; with the trigger off, only the
  // car's place can tell that the line is behind it.
  GetEngine().Find("FinishLine2Lane(Clone)/Trigger")->SetActive(false);
  // At a low speed the car covers little ground per frame, so the wait below stops it just inside
  // 8 units and not past the line.
  Ask({{"cmd", "set"}, {"field", "car.moveSpeed"}, {"value", 15}});
  ASSERT_GE(StepUntil([&] { return line - CarZ() < 8; }, 400), 0);
  // The end comes at this very spot, short of the line.
  Gc().GameOver();
  ASSERT_GE(StepUntilState("offer", 80), 0);
  // With less than 8 units to go, the continue's 10 units land the car beyond the line.
  Click("ContinueButton");
  WatchAdToTheEnd();
  Step(1);
  EXPECT_GT(CarZ(), line) << "the continue put the car past the line";
  ASSERT_GE(StepUntilState("finished", 100), 0);
  EXPECT_EQ(GlobalVariables::level, 2);
  // At one coin per ten points, the 1000 points of level 1's target pay 100, and completing the
  // level moves it to 2.
  EXPECT_EQ(GlobalVariables::coins, 100);
}

TEST_F(GameOverTest, TwoZeroFuelReportsMakeOneGameOver) {
  Drive();
  // Two reports come in the same frame and a third 30 frames later, during the slow motion;
  // together they must start a single countdown.
  Gc().GameOver();
  Gc().GameOver();
  Step(30);
  Gc().GameOver();
  ASSERT_GE(StepUntilState("offer", 80), 0);
  Click("ContinueButton");
  WatchAdToTheEnd();
  // An orphan countdown would end the run beneath the ad.
  Step(300);
  EXPECT_EQ(RunState(), "driving");
  EXPECT_EQ(FailEvents(), 0);
  EXPECT_FALSE(Shown("FinalPanel"));
  // A stray second reward moves nothing.
  float z = CarZ();
  // No frame is stepped between the two readings of z, so any change could come only from the
  // reward.
  Gc().GiveReward();
  EXPECT_EQ(CarZ(), z);
}

TEST_F(GameOverTest, PlayAgainRestartsTheLevelAtSpeedWithAnInterstitial) {
  Drive();
  ReachOffer();
  Click("NoThanksButton");
  ASSERT_EQ(Ads()["interstitial"], "ready");
  // The count is taken before the click, so exactly one more load proves that the scene restarted,
  // and did so once.
  const uint64_t loads = GetEngine().SceneLoadCount();
  Click("PlayAgainButton");
  // The final panel had stopped time at 0; the click sets the speed back at once, before the next
  // frame loads the scene.
  EXPECT_EQ(State()["timeScale"], 2.0);
  Step(1);
  EXPECT_EQ(GetEngine().SceneLoadCount(), loads + 1);
  EXPECT_EQ(Ads()["interstitial"], "showing");
  EXPECT_EQ(RunState(), "start");
  EXPECT_EQ(State()["globals"]["level"], 1);
  bool clicked = false;
  for (auto& e : Events()) clicked |= e["kind"] == "design" && e["id"] == "PlayAgainClick";
  EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace brontor
