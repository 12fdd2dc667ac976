#pragma once

#include <string>
#include <vector>

#include "game/tutorial/tutorial_script.h"
#include "tests/spine/run_end_fixture.h"

namespace brontor {

// A new player's guided first run, played through the channel one lesson after another.
class GuidedRunTest : public RunEndTest {
 protected:
  TutorialScript& Guide() { return *GetEngine().FindObjectOfType<TutorialScript>(); }
  std::string Caption() { return TextOf("TutorialText"); }
  Json Stats() { return State()["car"]["stats"]; }
  int Smashes() { return Stats()["noOfCarSmashed"].get<int>(); }
  float CarX() { return State()["car"]["x"].get<float>(); }
  int Lane() { return State()["car"]["laneNumber"].get<int>(); }
  double GameTime() { return GetEngine().time.time; }
  float ZOf(const std::string& object) { return GetEngine().FindAny(object)->transform.Position().z; }

  // The analytics events since the last look, kept: design events are counted over a whole run.
  Json NewEvents() {
    Json fresh = Events();
    for (const Json& e : fresh) sent_.push_back(e);
    return fresh;
  }
  int Sent(const std::string& designEvent) {
    NewEvents();
    int n = 0;
    for (const Json& e : sent_) n += e["kind"] == "design" && e["id"] == designEvent;
    return n;
  }

  // A copy of the template in the car's lane, this far ahead of it.
  void SpawnInLane(const std::string& name, float ahead) {
    Json car = State()["car"];
    Ask({{"cmd", "spawn"}, {"template", name}, {"x", car["x"]}, {"y", 0}, {"z", car["z"].get<float>() + ahead}});
  }
  // Steps until the car has smashed `count` things, placing each one just ahead in its lane.
  void SmashPlaced(const std::vector<std::string>& templates) {
    for (const std::string& name : templates) {
      const int before = Smashes();
      SpawnInLane(name, 25);
      ASSERT_GE(StepUntil([&] { return Smashes() > before; }, 60), 0) << name;
    }
  }

  // From the start screen to the lane lesson's halt.
  void ToLaneHalt() {
    Step(1);
    StartRun();
    ASSERT_GE(StepUntilState("tutorial", 120), 0) << "the lane lesson within four seconds of the tap";
  }
  // The swipe that ends the lane lesson: one lane to the left.
  void SwipeAtTheLaneHalt() {
    Swipe(700, 400);
    Step(1);
    ASSERT_EQ(RunState(), "driving");
  }
  // From the end of the lane lesson to the progress halt, on three smashes of placed traffic.
  void ToProgressHaltOnPlacedTraffic() {
    ASSERT_NO_FATAL_FAILURE(SmashPlaced({"Taxi", "Cone", "Taxi"}));
    ASSERT_GE(StepUntilState("tutorial", 120), 0) << "the progress trigger 200 ahead";
  }

  std::vector<Json> sent_;
};

}  // namespace brontor
