/*
 * Plays the start of a scene through the automation channel and checks what the player meets
 * there: target texts, the control choice, the new road panel, the tap that starts a run and the
 * road set for a level. PlayLevel and PastTheGuidedRun store a value and load the scene again, so
 * tests call them before stepping frames. State and Ui then read the result, and GetEngine reaches
 * game objects directly. Objects are looked up after the reload they are checked in.
 */
#include "tests/spine/spine_fixture.h"

#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "game/tutorial/tutorial_script.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"

namespace brontor {
namespace {

TEST_F(SpineTest, LevelOneShowsTargetAndTapToStart) {
  Step(1);
  Json s = State();
  EXPECT_EQ(s["run"]["levelTarget"], 1000.0);
  EXPECT_EQ(Ui("TapText")["text"], "Target : <color=red>1000</color>");
  EXPECT_EQ(Ui("ContinueText")["text"], "(Tap to Start)");
  EXPECT_EQ(Ui("TargetText")["text"], "Target. 1000");
  EXPECT_EQ(Ui("LevelText2")["text"], "Level <color=red>1</color>");
  EXPECT_EQ(s["car"]["enabled"], false);
  EXPECT_EQ(s["car"]["moveSpeed"], 0.0);
}

TEST_F(SpineTest, TargetFollowsTheLevel) {
  // The expected values fit 625 × level cut down to a multiple of 250, with 1000 as the floor:
  // level 3 gives 1875 and so 1750, level 1 gives 625 and is raised to 1000.
  const std::pair<int, float> cases[] = {{1, 1000}, {2, 1250}, {3, 1750}, {4, 2500}, {5, 3000},
                                         {6, 3750}, {9, 5500}, {10, 6250}, {26, 16250}};
  for (auto [level, target] : cases) EXPECT_EQ(GameController::TargetForLevel(level), target) << level;
  PlayLevel(10);
  Json s = State();
  EXPECT_EQ(s["run"]["levelTarget"], 6250.0);
  EXPECT_EQ(Ui("TargetText")["text"], "Target. 6250");
}

TEST_F(SpineTest, LevelTwoFreezesBehindTheControlPanelUntilAChoice) {
  PlayLevel(2);
  Step(3);
  EXPECT_EQ(State()["timeScale"], 0.0);
  EXPECT_TRUE(Ui("ControlOptionPanel")["active"].get<bool>());
  // Things that move whenever time runs: the car, switched on at speed, and a traffic car.
  auto* car = GetEngine().FindObjectOfType<MoveCar>();
  // Without something that would move, standing still would prove nothing about the freeze.
  car->SetEnabled(true);
  Ask({{"cmd", "set"}, {"field", "car.moveSpeed"}, {"value", 45}});
  const std::string taxi = Ask({{"cmd", "spawn"}, {"template", "Taxi"}, {"x", 5}, {"y", 0}, {"z", 200}})["name"];
  auto taxiZ = [&] { return GetEngine().FindAny(taxi)->transform.Position().z; };
  const float carZ = car->GetTransform().Position().z;
  const float taxiBefore = taxiZ();
  const double gameTime = Ask({{"cmd", "step"}, {"frames", 30}})["gameTime"];
  EXPECT_EQ(car->GetTransform().Position().z, carZ) << "nothing moved while frozen";
  EXPECT_EQ(taxiZ(), taxiBefore);
  Ask({{"cmd", "click"}, {"object", "TiltButton"}});
  Json s = State();
  EXPECT_EQ(s["timeScale"], 2.0);
  EXPECT_EQ(s["globals"]["swipeControl"], false);
  EXPECT_FALSE(Ui("ControlOptionPanel")["active"].get<bool>());
  // Stepping 0 frames reads the clock without moving it, so this shows that the click itself let
  // no game time pass.
  EXPECT_EQ(Ask({{"cmd", "step"}, {"frames", 0}})["gameTime"], gameTime) << "the game clock stood still";
  Step(30);
  EXPECT_GT(car->GetTransform().Position().z, carZ + 40) << "time runs again after the choice";
  EXPECT_NE(taxiZ(), taxiBefore);
  // The choice is stored: a different value in memory is replaced by the file's.
  Ask({{"cmd", "set"}, {"field", "swipeControl"}, {"value", true}});
  EXPECT_EQ(Ask({{"cmd", "load"}, {"record", 2}})["loaded"], true);
  EXPECT_EQ(State()["globals"]["swipeControl"], false);
}

TEST_F(SpineTest, NewTrackPanelShowsTheNewRoadOnlyOnItsFirstLevels) {
  // Each first level is tried with a neighbour: 8 comes just before the three lanes, 27 just after
  // the first four-lane level.
  for (int level : {8, 9, 26, 27}) {
    PlayLevel(level);
    Step(1);
    Object* panel = GetEngine().FindAny("NewTrackPanel");
    auto* gc = GetEngine().FindObjectOfType<GameController>();
    ASSERT_TRUE(panel && gc);
    bool shown = level == 9 || level == 26;
    EXPECT_EQ(panel->ActiveSelf(), shown) << level;
    if (shown) {
      // The picture is found by its position, so a change in the order of the panel's children
      // breaks this line.
      auto* picture = panel->Child(4)->GetComponent<Image>();
      EXPECT_EQ(picture->sprite, level == 9 ? gc->ThreeLaneSprite : gc->FourLaneSprite);
      Ask({{"cmd", "click"}, {"object", "NewTrackPanel/PlayButton"}});
      EXPECT_FALSE(panel->ActiveSelf());
    }
  }
}

TEST_F(SpineTest, ATapOnAButtonDoesNotStartTheRunATapElsewhereDoes) {
  PastTheGuidedRun();
  Step(1);
  // The tap goes to screen coordinates, as a finger's would, so it tests whether the button keeps
  // it from the road; a click by name would not.
  auto [bx, by] = CentreOf("HomeButton");
  Tap(bx, by);
  Step(2);
  EXPECT_EQ(State()["car"]["enabled"], false);
  // The home button opened the garage; its play button closes it again.
  EXPECT_EQ(State()["garage"]["open"], true);
  Ask({{"cmd", "click"}, {"object", "CarShopPanel/Card/OkButton"}});
  StartRun();
  Step(2);
  Json s = State();
  EXPECT_EQ(s["car"]["enabled"], true);
  EXPECT_EQ(s["car"]["moveSpeed"], 45.0);
  EXPECT_FALSE(Ui("ContinueText")["active"].get<bool>());
  EXPECT_TRUE(Ui("PauseButton")["active"].get<bool>());
  EXPECT_GT(s["tags"].value("MainCar", 0), 0) << "the first section was filled";
  Json events = Ask({{"cmd", "events"}})["events"];
  bool started = false;
  // Other events may stand in the list, so one match is enough; the level is sent as the string
  // "1".
  for (auto& e : events) started |= e["kind"] == "progression" && e["status"] == "start" && e["id"] == "1";
  EXPECT_TRUE(started);
}

TEST_F(SpineTest, RoadSetFollowsLevelBands) {
  Random::Seed(3);
  for (int level = 1; level <= 60; ++level) {
    bool seen[4] = {};
    // Bands with several road sets pick one at random, so 60 draws collect the sets a level can
    // give, and the fixed seed repeats the same draws in every run. Index 0 is no road set and
    // must stay unseen.
    for (int i = 0; i < 60; ++i) seen[TutorialScript::RoadSetForLevel(level)] = true;
    if (level <= 8) EXPECT_TRUE(seen[1] && !seen[2] && !seen[3]) << level;
    else if (level <= 15) EXPECT_TRUE(!seen[1] && seen[2] && !seen[3]) << level;
    else if (level <= 25) EXPECT_TRUE(seen[1] && seen[2] && !seen[3]) << level;
    else if (level <= 34) EXPECT_TRUE(!seen[1] && !seen[2] && seen[3]) << level;
    else EXPECT_TRUE(seen[1] && seen[2] && seen[3]) << level;
    EXPECT_FALSE(seen[0]) << level;
  }
  PlayLevel(30);
  // Level 30 lies in the band with a single set, so the result does not depend on chance.
  EXPECT_EQ(State()["globals"]["roadSetSelected"], 3);
  EXPECT_NE(GetEngine().Find("RoadSet4Lane"), nullptr);
  EXPECT_EQ(GetEngine().Find("RoadSet2Lane"), nullptr);
}

}  // namespace
}  // namespace brontor
