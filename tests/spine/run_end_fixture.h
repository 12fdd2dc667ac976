#pragma once

#include <functional>

#include "game/run/game_controller.h"
#include "platform/audio/audio_listener.h"
#include "tests/spine/spine_fixture.h"

namespace brontor {

// A run played to its end through the channel: the level's finish and the run dry.
class RunEndTest : public SpineTest {
 protected:
  ~RunEndTest() override { AudioListener::pause = false; }

  GameController& Gc() { return *GetEngine().FindObjectOfType<GameController>(); }
  std::string RunState() { return State()["run"]["state"].get<std::string>(); }
  Json Ads() { return State()["ads"]; }
  bool Shown(const std::string& object) {
    Json u = Ui(object);
    return u.is_object() && u["active"].get<bool>();
  }
  std::string TextOf(const std::string& object) { return Ui(object)["text"].get<std::string>(); }
  void Click(const std::string& object) { Ask({{"cmd", "click"}, {"object", object}}); }
  Json Events() { return Ask({{"cmd", "events"}})["events"]; }
  float CarZ() { return State()["car"]["z"].get<float>(); }

  // A normal run is under way, the car at speed. The starting tap settles which run starts, so
  // the player is past the guided first run from here on; what the test set in memory stays.
  void Drive() {
    Ask({{"cmd", "set"}, {"field", "firstRun"}, {"value", false}});
    Step(1);
    StartRun();
    Step(2);
  }
  // The smash that brings the score to exactly the given value.
  void ScoreTo(float score) { Gc().SetScore(static_cast<int>(score - Gc().currentScore)); }
  void ReachTarget() { ScoreTo(Gc().levelTarget); }
  // The tank runs dry: the car's next drain tick finds it empty.
  void RunDry() { Ask({{"cmd", "set"}, {"field", "car.health"}, {"value", 0}}); }

  // Steps one frame at a time until done() holds; the frames it took, or -1 past the limit.
  int StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame <= maxFrames; ++frame) {
      if (done()) return frame;
      Step(1);
    }
    return -1;
  }
  int StepUntilState(const std::string& state, int maxFrames) {
    return StepUntil([&] { return RunState() == state; }, maxFrames);
  }

  // From the target to the level-complete screen, by driving over the line.
  void FinishLevel() {
    ReachTarget();
    ASSERT_GE(StepUntilState("finished", 200), 0) << "the car reached the line";
    ASSERT_GE(StepUntil([&] { return Shown("GiftBoxPanel"); }, 60), 0) << "the car was parked";
  }
  // From a run dry to the continue offer.
  void ReachOffer() {
    RunDry();
    ASSERT_GE(StepUntilState("offer", 100), 0);
  }
  // Watches the rewarded ad to its reward and closes it.
  void WatchAdToTheEnd() {
    ASSERT_GE(StepUntil([&] { return Shown("RewardedAdCard"); }, 5), 0);
    ASSERT_GE(StepUntil([&] { return TextOf("RewardedAdCountdown").starts_with("Reward earned"); }, 200), 0);
    Click("RewardedAdClose");
  }

  // A new launch of the game, as a fresh process would start it, on the same data folder or
  // on an empty one.
  void Relaunch(const std::string& ads = "ready", bool emptyFolder = false) {
    Quit();
    if (emptyFolder) {
      std::filesystem::remove_all(dir_);
      AnswerConsentDialog();
    }
    GlobalVariables::ResetToInitialValues();
    AudioListener::pause = false;
    options_.ads = ads;
    Launch();
  }
};

}  // namespace brontor
