#include <filesystem>

#include "game/state/global_variables.h"
#include "tests/spine/guided_run_fixture.h"

namespace brontor {
namespace {

class GuidedRunPlayTest : public GuidedRunTest {
 protected:
  // Steers into the nearest smashable thing ahead, as a player following the smash lesson
  // would, until the car has smashed `count` in all.
  bool SmashTrafficUntil(int count, int maxFrames) {
    for (int frame = 0; frame < maxFrames; frame += 3) {
      if (Smashes() >= count) return true;
      Json car = State()["car"];
      const float z = car["z"].get<float>();
      float nearest = 1e9f, x = 0;
      for (const char* tag : {"MainCar", "Obstacle"})
        for (const Json& o : Objects(tag)) {
          float ahead = o["z"].get<float>() - z;
          if (ahead > 6 && ahead < nearest) nearest = ahead, x = o["x"].get<float>();
        }
      const int lane = x < 0 ? 0 : 1;
      if (nearest < 1e9f && lane != car["laneNumber"].get<int>()) Swipe(lane ? 400 : 700, lane ? 700 : 400);
      Step(3);
    }
    return Smashes() >= count;
  }
  // The lesson's own pickups, across the road half a unit outside the lanes and between them;
  // the road's pickups stand on the lane centres.
  std::vector<Json> LessonPickups(const char* tag) {
    std::vector<Json> found;
    for (const Json& o : Objects(tag)) {
      const float x = o["x"].get<float>();
      if (x == -5.5f || x == 0 || x == 5.5f) found.push_back(o);
    }
    return found;
  }
  // Into the lane of one of the lesson's pickups.
  void SteerToPickup(const char* tag) {
    std::vector<Json> pickups = LessonPickups(tag);
    if (pickups.empty()) return;
    const int lane = pickups[0]["x"].get<float>() < 0 ? 0 : 1;
    if (lane != Lane()) Swipe(lane ? 400 : 700, lane ? 700 : 400);
  }
  int Count(const char* tag) { return State()["tags"].value(tag, 0); }
  Json Objects(const char* tag) { return Ask({{"cmd", "objects"}, {"tag", tag}})["objects"]; }
};

// A fresh data folder at level 1: the whole guided run, every halt ended by a tap, then the
// level played out; the next level starts as a normal run.
TEST_F(GuidedRunPlayTest, AFreshPlayerIsTaughtEachMoveOnceThenFinishesTheLevel) {
  Step(1);
  EXPECT_FALSE(Shown("HomeButton"));
  EXPECT_FALSE(Shown("UpgradePanel"));
  EXPECT_TRUE(Shown("TutorialText"));
  EXPECT_EQ(Caption(), "");
  bool started = false;
  for (const Json& e : NewEvents()) started |= e["kind"] == "progression" && e["status"] == "start" && e["id"] == "1";
  EXPECT_TRUE(started) << "the progression start is sent as the scene is made";

  // The tap starts the car on the prepared stretch, which holds only its cones: no traffic is
  // placed, and there is no banner and no pause button.
  StartRun();
  Step(2);
  const double tapped = GameTime();
  EXPECT_TRUE(State()["car"]["enabled"].get<bool>());
  EXPECT_EQ(Count("MainCar"), 0);
  EXPECT_FALSE(Shown("PauseButton"));
  EXPECT_FALSE(Ads()["banner"].get<bool>());

  // The lane lesson: halted, and still halted a second later.
  ASSERT_GE(StepUntilState("tutorial", 120), 0);
  EXPECT_LT(GameTime() - tapped, 6) << "within three real seconds of the tap";
  EXPECT_EQ(Caption(), "Swipe to change Lane");
  EXPECT_TRUE(Shown("FingerTapImage/Swipe"));
  EXPECT_EQ(State()["timeScale"], 0.0);
  const float haltedAt = CarZ();
  Step(30);
  EXPECT_EQ(CarZ(), haltedAt);
  EXPECT_EQ(Sent("TutorialStarted"), 1);

  // The swipe that ends the halt also changes the lane.
  ASSERT_NO_FATAL_FAILURE(SwipeAtTheLaneHalt());
  EXPECT_FALSE(Shown("FingerTapImage"));
  EXPECT_GT(Count("MainCar") + Count("Obstacle"), 0) << "the lesson's end fills the road ahead";
  Step(20);
  EXPECT_EQ(Lane(), 0);
  EXPECT_NEAR(CarX(), -5, 0.1f);

  // The smash lesson, soon after; three smashes of the road's own traffic.
  ASSERT_GE(StepUntil([&] { return Caption() == "Smash to score points"; }, 30), 0);
  ASSERT_TRUE(SmashTrafficUntil(3, 600));
  EXPECT_EQ(Caption(), "");

  // The progress lesson: the arrow to the bar while halted, for 2.5 game seconds after the tap.
  ASSERT_GE(StepUntilState("tutorial", 120), 0);
  EXPECT_EQ(Caption(), "Level Progress");
  EXPECT_TRUE(Shown("Arrow"));
  Step(30);
  EXPECT_EQ(RunState(), "tutorial");
  StartRun();
  EXPECT_EQ(RunState(), "driving");
  const double resumed = GameTime();
  ASSERT_GE(StepUntil([&] { return !Shown("Arrow"); }, 60), 0);
  EXPECT_NEAR(GameTime() - resumed, 2.5, 0.1);
  EXPECT_EQ(Caption(), "");

  // Fuel: the fourth trigger clears the road and places three cans.
  ASSERT_GE(StepUntil([&] { return Caption() == "Collect Fuel"; }, 150), 0);
  EXPECT_EQ(Count("MainCar") + Count("Obstacle"), 0);
  const float fourthZ = CarZ();
  ASSERT_EQ(LessonPickups("HealthPickup").size(), 3u);
  EXPECT_NEAR(LessonPickups("HealthPickup")[0]["z"].get<float>() - fourthZ, 145, 3);
  SteerToPickup("HealthPickup");
  ASSERT_GE(StepUntil([&] { return Stats()["noOfHealthPickup"] == 1; }, 120), 0);
  Step(1);
  EXPECT_EQ(Caption(), "");

  // Nitro, after the fifth trigger.
  ASSERT_GE(StepUntil([&] { return Caption() == "Collect Nitro"; }, 150), 0);
  EXPECT_EQ(LessonPickups("NitroBoost").size(), 3u);
  SteerToPickup("NitroBoost");
  ASSERT_GE(StepUntil([&] { return Stats()["noOfNitroPickup"] == 1; }, 120), 0);
  Step(1);
  EXPECT_EQ(Caption(), "Keep Smashing");
  EXPECT_GE(Count("MainCar") + Count("Obstacle"), 10) << "two patterns on each of five segments";
  const double nitro = GameTime();
  EXPECT_EQ(Sent("TutorialCompleted"), 0);

  // The caption and the remaining pickups go 4 game seconds after the first nitro.
  ASSERT_GE(StepUntil([&] { return !Shown("TutorialText"); }, 90), 0);
  EXPECT_NEAR(GameTime() - nitro, 4, 0.1);
  EXPECT_EQ(Count("HealthPickup") + Count("NitroBoost"), 0);
  EXPECT_EQ(Sent("TutorialCompleted"), 1);

  // The level played out: the halts never came back, and firstRun is stored false.
  ASSERT_NO_FATAL_FAILURE(FinishLevel());
  EXPECT_EQ(Sent("TutorialStarted"), 1);
  EXPECT_EQ(Sent("TutorialCompleted"), 1);
  GlobalVariables::ResetToInitialValues();
  ASSERT_TRUE(GlobalVariables::Load());
  EXPECT_FALSE(GlobalVariables::firstRun);
  EXPECT_EQ(GlobalVariables::level, 2);

  // The next level is a normal run: after the steering choice that level 2 asks for, the tap
  // fills the road, shows the pause button and the banner, and no lesson is on the road.
  StartRun();
  ASSERT_GE(StepUntil([&] { return Shown("ControlOptionPanel"); }, 30), 0);
  Click("SwipeButton");
  EXPECT_TRUE(Shown("HomeButton"));
  EXPECT_TRUE(Shown("UpgradePanel"));
  EXPECT_EQ(GetEngine().Find("TutorialGameObjects"), nullptr) << "not even on the start screen";
  NewEvents();
  StartRun();
  Step(2);
  EXPECT_TRUE(Shown("PauseButton"));
  EXPECT_TRUE(Ads()["banner"].get<bool>());
  EXPECT_GT(Count("MainCar") + Count("Obstacle"), 0);
  bool normalStart = false;
  for (const Json& e : NewEvents()) normalStart |= e["kind"] == "progression" && e["status"] == "start" && e["id"] == "2";
  EXPECT_TRUE(normalStart);
  Step(150);
  EXPECT_EQ(RunState(), "driving") << "no halt in a normal run";
}


TEST_F(GuidedRunTest, TheThirdSmashPlacesTheProgressTrigger200AheadAndLaterSmashesChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(ToLaneHalt());
  ASSERT_NO_FATAL_FAILURE(SwipeAtTheLaneHalt());
  // The stretch's cones stand in the lane the swipe chose.
  ASSERT_GE(StepUntil([&] { return Smashes() == 2; }, 150), 0);
  EXPECT_FALSE(GetEngine().FindAny("ThirdTrigger")->ActiveSelf());
  EXPECT_EQ(Guide().count, 2);
  ASSERT_GE(StepUntil([&] { return Smashes() == 3; }, 60), 0);
  EXPECT_EQ(Guide().count, 3);
  EXPECT_EQ(Caption(), "");
  ASSERT_TRUE(GetEngine().FindAny("ThirdTrigger")->ActiveSelf());
  const float placed = ZOf("ThirdTrigger");
  // Measured a frame's drive after the contact.
  EXPECT_NEAR(placed - CarZ(), 200, 3);
  ASSERT_NO_FATAL_FAILURE(SmashPlaced({"Taxi", "Police"}));
  EXPECT_EQ(Guide().smashCarCount, 5);
  EXPECT_EQ(Guide().count, 3);
  EXPECT_EQ(ZOf("ThirdTrigger"), placed);
  ASSERT_GE(StepUntilState("tutorial", 120), 0);
  EXPECT_EQ(Caption(), "Level Progress");
}

// The fuel and nitro reactions wait for their lesson and happen once: a can or a bottle taken
// before its caption asks for it, or after its lesson is done, changes nothing.
TEST_F(GuidedRunTest, AFuelCanOrNitroBottleCountsOnlyWhileItsLessonAsksForIt) {
  auto fifthShown = [&] { return GetEngine().FindAny("FifthTrigger")->ActiveSelf(); };
  auto take = [&](const char* name, const char* counter) {
    const int before = Stats()[counter].get<int>();
    SpawnInLane(name, 10);
    ASSERT_GE(StepUntil([&] { return Stats()[counter].get<int>() > before; }, 30), 0) << name;
  };
  ASSERT_NO_FATAL_FAILURE(ToLaneHalt());
  ASSERT_NO_FATAL_FAILURE(SwipeAtTheLaneHalt());
  ASSERT_NO_FATAL_FAILURE(take("HealthPickup", "noOfHealthPickup"));
  EXPECT_FALSE(fifthShown()) << "a can at step 2";
  ASSERT_GE(StepUntilState("tutorial", 300), 0);
  StartRun();
  ASSERT_EQ(Guide().count, 5);
  // Step 5, but the fourth trigger is not placed yet.
  ASSERT_NO_FATAL_FAILURE(take("HealthPickup", "noOfHealthPickup"));
  ASSERT_NO_FATAL_FAILURE(take("NitroPickup", "noOfNitroPickup"));
  EXPECT_FALSE(fifthShown()) << "a can before the fourth trigger";
  EXPECT_EQ(Caption(), "Level Progress") << "a bottle before the nitro lesson";

  ASSERT_GE(StepUntil([&] { return Caption() == "Collect Fuel"; }, 200), 0);
  ASSERT_NO_FATAL_FAILURE(take("HealthPickup", "noOfHealthPickup"));
  ASSERT_TRUE(fifthShown());
  const float fifth = ZOf("FifthTrigger");
  // Measured up to a frame's drive, boosted, after the contact.
  EXPECT_NEAR(fifth - CarZ(), 150, 4);
  ASSERT_NO_FATAL_FAILURE(take("HealthPickup", "noOfHealthPickup"));
  EXPECT_EQ(ZOf("FifthTrigger"), fifth) << "a second can";
  ASSERT_NO_FATAL_FAILURE(take("NitroPickup", "noOfNitroPickup"));
  EXPECT_EQ(Caption(), "") << "a bottle before the fifth trigger";

  ASSERT_GE(StepUntil([&] { return Caption() == "Collect Nitro"; }, 200), 0);
  ASSERT_NO_FATAL_FAILURE(take("NitroPickup", "noOfNitroPickup"));
  EXPECT_EQ(Caption(), "Keep Smashing");
  const size_t invokes = GetEngine().PendingInvokeCount();
  const int traffic = State()["tags"].value("MainCar", 0) + State()["tags"].value("Obstacle", 0);
  ASSERT_NO_FATAL_FAILURE(take("NitroPickup", "noOfNitroPickup"));
  EXPECT_LE(State()["tags"].value("MainCar", 0) + State()["tags"].value("Obstacle", 0), traffic) << "no second fill";
  EXPECT_LE(GetEngine().PendingInvokeCount(), invokes) << "no second hiding of the caption";
  ASSERT_GE(StepUntil([&] { return !Shown("TutorialText"); }, 90), 0);
  Step(150);
  EXPECT_EQ(Sent("TutorialStarted"), 1);
  EXPECT_EQ(Sent("TutorialCompleted"), 1);
}

// The progress the scene-creation step reads is what the garage's version check left: files
// from a release without a version file are gone, and a new player's guided run begins.
TEST_F(GuidedRunTest, TheCreationStepReadsTheProgressThatTheVersionCheckLeft) {
  struct Case {
    const char* name;
    bool versioned;
    bool guided;
  };
  for (const Case& c : {Case{"versioned files", true, false}, Case{"files without a version", false, true}}) {
    Relaunch("ready", true);
    Ask({{"cmd", "set"}, {"field", "firstRun"}, {"value", false}});
    Ask({{"cmd", "set"}, {"field", "level"}, {"value", 5}});
    Ask({{"cmd", "save"}, {"record", 1}});
    if (!c.versioned) std::filesystem::remove(dir_ / "playerInfo3.dat");
    Relaunch();
    bool startSent = false;
    for (const Json& e : Events()) startSent |= e["kind"] == "progression" && e["status"] == "start";
    Json g = State()["globals"];
    EXPECT_EQ(g["level"], c.guided ? 1 : 5) << c.name;
    EXPECT_EQ(g["firstRun"], c.guided) << c.name;
    EXPECT_EQ(startSent, c.guided) << c.name << ": the guided run's progression start, as the scene is made";
    Step(1);
    EXPECT_EQ(Shown("HomeButton"), !c.guided) << c.name;
    EXPECT_EQ(Shown("UpgradePanel"), !c.guided) << c.name;
    EXPECT_EQ(std::filesystem::exists(dir_ / "playerInfo.dat"), c.versioned) << c.name;
  }
}

TEST_F(GuidedRunTest, TheLaneLessonPictureShowsTheWayThePlayerSteers) {
  for (bool swipe : {true, false}) {
    Ask({{"cmd", "set"}, {"field", "swipeControl"}, {"value", swipe}});
    Ask({{"cmd", "save"}, {"record", 2}});
    Ask({{"cmd", "reload"}});
    ASSERT_NO_FATAL_FAILURE(ToLaneHalt());
    EXPECT_EQ(Shown("FingerTapImage/Swipe"), swipe);
    EXPECT_EQ(Shown("FingerTapImage/Tilt"), !swipe);
    StartRun();
    EXPECT_EQ(RunState(), "driving") << "a tap ends the halt whatever the steering";
    EXPECT_FALSE(Shown("FingerTapImage"));
  }
}

// There is no pause button in the guided run, so nothing may pause it: leaving the app does
// not, and a continue after the run dries out does not bring the button.
TEST_F(GuidedRunTest, TheGuidedRunIsNeverPausedForWantOfAButtonToResumeIt) {
  Step(1);
  StartRun();
  Step(2);
  GetEngine().ReportApplicationPause(true);
  GetEngine().ReportApplicationPause(false);
  Step(1);
  EXPECT_EQ(RunState(), "driving");
  EXPECT_EQ(State()["timeScale"], 2.0);
  ASSERT_NO_FATAL_FAILURE(ReachOffer());
  Click("ContinueButton");
  ASSERT_NO_FATAL_FAILURE(WatchAdToTheEnd());
  ASSERT_GE(StepUntilState("driving", 120), 0);
  EXPECT_FALSE(Shown("PauseButton"));
}

// The level's end clears firstRun while the finished car still rolls on: a tap then must not
// start a normal run over the guided one.
TEST_F(GuidedRunTest, ATapAfterTheFinishLineStartsNoNormalRun) {
  Step(1);
  StartRun();
  Step(2);
  ReachTarget();
  ASSERT_GE(StepUntilState("finished", 200), 0);
  ASSERT_FALSE(GlobalVariables::firstRun);
  StartRun();
  Step(1);
  EXPECT_FALSE(Shown("PauseButton"));
  EXPECT_FALSE(Ads()["banner"].get<bool>());
  EXPECT_EQ(State()["tags"].value("MainCar", 0), 0) << "no fresh traffic on the cleared road";
}

}  // namespace
}  // namespace brontor
