// The autopilot as a player would drive: what it steers clear of, what it goes for, and the
// continues it takes or declines as told.
#include "tests/spine/run_end_fixture.h"

#include <cmath>
#include <map>
#include <string_view>

#include "app/button_memory.h"
#include "game/car/move_car.h"
#include "platform/ui/button.h"

namespace brontor {
namespace {

class AutopilotTest : public RunEndTest {
 protected:
  void Autoplay(const std::string& continues = "take") {
    Ask({{"cmd", "autoplay"}, {"on", true}, {"continues", continues}});
  }
  MoveCar& Car() { return *Gc().mc; }
  Json Levels() { return State()["autoplay"]["levels"]; }
  float LaneX(int lane) { return Car().firstLaneXPos + Car().laneDistance * static_cast<float>(lane); }

  // A fresh launch, past the guided run, driving car `car` under the autopilot on a stretch of
  // road cleared of everything, so that nothing else draws the car one way or the other.
  void DriveOnAnEmptyRoad(int car) {
    Relaunch();
    Ask({{"cmd", "set"}, {"field", "isCarUnlocked"}, {"value", {true, true, true, true, true, true, true, true}}});
    Ask({{"cmd", "set"}, {"field", "currentCar"}, {"value", car}});
    Ask({{"cmd", "save"}, {"record", 2}});
    PastTheGuidedRun();
    Autoplay();
    ASSERT_GE(StepUntilState("driving", 120), 0);
    Step(30);
    Gc().DestroyAllObjects();
  }
  // Something on the road kAhead in front of the car, at `x`, placed as the spawners place it.
  Ref<Object> PlaceAhead(const std::string& name, float x) {
    passZ_ = Car().GetTransform().Position().z + kAhead;
    Object* tmpl = GetEngine().FindTemplate(name);
    EXPECT_NE(tmpl, nullptr) << name;
    return Ref<Object>(GetEngine().Instantiate(*tmpl, {x, 0, passZ_}, tmpl->transform.LocalRotation()));
  }
  // Steps until the car has passed where the last placed thing stood; its x there.
  float XWhenPassed() {
    float x = 0;
    EXPECT_GE(StepUntil([&] {
                x = Car().GetTransform().Position().x;
                return Car().GetTransform().Position().z > passZ_;
              }, 150), 0);
    return x;
  }

  static constexpr float kAhead = 100;
  float passZ_ = 0;
};

TEST_F(AutopilotTest, ItStartsTheRunAndClearsTheLevel) {
  Autoplay();
  ASSERT_GE(StepUntil([&] { return !Levels().empty(); }, 30 * 120), 0) << "a level takes far less";
  const Json level = Levels()[0];
  EXPECT_EQ(level["level"], 1);
  EXPECT_EQ(level["cleared"], true);
  EXPECT_GE(level["score"].get<float>(), 1000);
  EXPECT_GT(level["smashes"].get<int>(), 0);
  EXPECT_GT(level["time"].get<double>(), 0);
  // It goes on to the next level by itself.
  ASSERT_GE(StepUntil([&] { return RunState() == "driving"; }, 600), 0);
  EXPECT_EQ(State()["globals"]["level"], 2);
}

TEST_F(AutopilotTest, ItKeepsClearOfTanksAndOfTrucksUnlessHeavy) {
  const struct {
    const char* what;
    int car;
    bool through;  // drives through it rather than round it
  } cases[] = {{"TankGreen", 0, false}, {"CityBus", 0, false}, {"CityBus", 6, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " car " + std::to_string(c.car));
    DriveOnAnEmptyRoad(c.car);
    const float laneX = LaneX(Car().laneNumber);
    const int busHits = Car().noOfBusHit;
    PlaceAhead(c.what, LaneX(Car().laneNumber));
    const float passedAtX = XWhenPassed();
    EXPECT_EQ(std::fabs(passedAtX - laneX) < 2, c.through) << "passed at x " << passedAtX << ", its lane at " << laneX;
    EXPECT_EQ(RunState(), "driving");
    EXPECT_EQ(Car().noOfBusHit, busHits);
  }
}

TEST_F(AutopilotTest, ItGoesForFuelWhenLowAndForASmashOtherwise) {
  // A cone to smash in its lane, a fuel can in the other, side by side.
  for (float fuelShare : {1.0f, 0.3f}) {
    SCOPED_TRACE(fuelShare);
    DriveOnAnEmptyRoad(0);
    Car().health = fuelShare * Car().maxHealth;
    const int lane = Car().laneNumber, other = 1 - lane;
    Ref<Object> cone = PlaceAhead("Cone", LaneX(lane));
    Ref<Object> fuel = PlaceAhead("HealthPickup", LaneX(other));
    const Vec3 coneAt = cone->transform.Position();
    const float passedAtX = XWhenPassed();
    const bool forFuel = fuelShare < 0.5f;
    EXPECT_NEAR(passedAtX, LaneX(forFuel ? other : lane), 2);
    EXPECT_EQ(!fuel || !fuel->ActiveInHierarchy(), forFuel) << "the fuel can was picked";
    EXPECT_EQ(!cone || Distance(cone->transform.Position(), coneAt) > 1, !forFuel) << "the cone was smashed away";
  }
}

TEST_F(AutopilotTest, ItTakesOrDeclinesTheContinueAsTold) {
  for (const char* continues : {"decline", "take"}) {
    SCOPED_TRACE(continues);
    Relaunch();
    Autoplay(continues);
    ASSERT_GE(StepUntilState("driving", 120), 0);
    Step(10);
    RunDry();
    if (std::string(continues) == "decline") {
      ASSERT_GE(StepUntil([&] { return !Levels().empty(); }, 600), 0);
      EXPECT_EQ(Levels()[0]["cleared"], false);
      EXPECT_EQ(Levels()[0]["continues"], 0);
      // Played again: the same level, a new run.
      ASSERT_GE(StepUntilState("driving", 300), 0);
      EXPECT_EQ(State()["globals"]["level"], 1);
      continue;
    }
    ASSERT_GE(StepUntilState("ad", 300), 0);
    ASSERT_GE(StepUntilState("driving", 30 * 60), 0) << "it watched the ad to its reward and went on";
    EXPECT_TRUE(Levels().empty());
    ReachTarget();
    ASSERT_GE(StepUntil([&] { return !Levels().empty(); }, 600), 0);
    EXPECT_EQ(Levels()[0]["cleared"], true);
    EXPECT_EQ(Levels()[0]["continues"], 1);
  }
}

// Between levels the game hands out a full gift box's reward and, a day on, the daily reward:
// the autopilot collects both as a player would and plays on.
TEST_F(AutopilotTest, ItCollectsTheGiftBoxAndTheDailyRewardAndPlaysOn) {
  PastTheGuidedRun();
  PlayLevel(5);  // the line of level 5 fills the box
  Autoplay();
  ASSERT_GE(StepUntil([&] { return !Levels().empty(); }, 30 * 300), 0);
  ASSERT_GE(StepUntil([&] { return RunState() == "driving"; }, 900), 0) << "the box's reward was collected";
  EXPECT_EQ(State()["globals"]["level"], 6);

  auto wealth = [&] {
    const Json g = State()["globals"];
    return std::pair{g["coins"].get<int>(), g["diamonds"].get<int>()};
  };
  const auto before = wealth();
  Ask({{"cmd", "clock"}, {"advance", 25 * 3600}});
  Ask({{"cmd", "reload"}});
  ASSERT_GE(StepUntil([&] { return RunState() == "driving"; }, 900), 0) << "the day's reward was taken";
  const auto after = wealth();
  EXPECT_TRUE(after.first > before.first || after.second > before.second) << "the day's coins or diamonds";
}

// The autopilot remembers where its buttons are instead of searching the scene every frame:
// through a launch's first scene (before the ad cards exist), a continue's ad, a level's end
// with its gift box, and a new day's reward, what it remembers is what a search finds.
TEST_F(AutopilotTest, WhatItRemembersOfTheScreensIsWhatASearchFinds) {
  constexpr std::string_view kButtons[] = {
      "FirstPanel/Card/AcceptButton", "ConsentPanel/Card/OkButton", "LaterButton", "ShareSheet/Card/CloseButton",
      "InterstitialAdClose", "RewardedAdClose", "SwipeButton", "NewTrackPanel/PlayButton", "PlayAgainButton",
      "CollectButton", "Day1", "Day2", "Day3", "ContinueButton", "NoThanksButton"};
  ButtonMemory memory(GetEngine());
  Ref<GameController> kept;
  std::map<std::string_view, int> shownFrames;
  auto searched = [&](std::string_view name) -> Object* {
    Object* o = GetEngine().Find(name);
    auto* button = o ? o->GetComponent<Button>() : nullptr;
    return !button || button->Interactable() ? o : nullptr;
  };
  auto stepChecking = [&](const std::function<bool()>& done, int maxFrames) {
    return StepUntil([&] {
      for (std::string_view name : kButtons) {
        Object* found = searched(name);
        EXPECT_EQ(memory.Shown(name), found) << name << " in frame " << GetEngine().time.frameCount;
        shownFrames[name] += found != nullptr;
      }
      EXPECT_EQ(memory.Find(kept), GetEngine().FindObjectOfType<GameController>());
      return done();
    }, maxFrames);
  };
  PastTheGuidedRun();
  PlayLevel(5);  // the line of level 5 fills the box
  const uint64_t loads = GetEngine().SceneLoadCount();
  Autoplay();
  ASSERT_GE(stepChecking([&] { return RunState() == "driving"; }, 120), 0);
  RunDry();
  ASSERT_GE(stepChecking([&] { return RunState() == "ad"; }, 300), 0);
  ASSERT_GE(stepChecking([&] { return RunState() == "driving"; }, 30 * 60), 0);
  ReachTarget();
  ASSERT_GE(stepChecking([&] { return !Levels().empty() && RunState() == "driving"; }, 30 * 60), 0);
  Ask({{"cmd", "clock"}, {"advance", 25 * 3600}});
  Ask({{"cmd", "reload"}});
  ASSERT_GE(stepChecking([&] { return RunState() == "driving"; }, 900), 0);
  EXPECT_GE(GetEngine().SceneLoadCount(), loads + 2);
  for (std::string_view name : {"ContinueButton", "RewardedAdClose", "CollectButton"})
    EXPECT_GT(shownFrames[name], 0) << name << " was shown at some point";
  EXPECT_GT(shownFrames["Day1"] + shownFrames["Day2"] + shownFrames["Day3"], 0) << "the day's reward was shown";
}

}  // namespace
}  // namespace brontor
