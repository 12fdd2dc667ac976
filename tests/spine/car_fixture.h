#pragma once

#include <functional>
#include <string>

#include "game/car/camera_shake.h"
#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "platform/physics/collider.h"
#include "tests/spine/spine_fixture.h"

namespace brontor {

// A run under way, with helpers to put things in the car's path and watch what happens, all
// through the automation channel. The level target is set out of reach, so that smashing never
// ends the level while a test is looking at something else.
class CarRunTest : public SpineTest {
 protected:
  // The shake time outlives scenes, and so would outlive a test.
  explicit CarRunTest(float frameTime = 1.0f / 30.0f) : SpineTest(frameTime) { CameraShake::shakeDuration = 0; }
  ~CarRunTest() override { CameraShake::shakeDuration = 0; }

  // Starts a normal run (not the guided first one) at the level, on the chosen car.
  void StartDriving(int level = 1, int car = 0) {
    Ask({{"cmd", "set"}, {"field", "firstRun"}, {"value", false}});
    Ask({{"cmd", "set"}, {"field", "currentCar"}, {"value", car}});
    Ask({{"cmd", "save"}, {"record", 1}});
    Ask({{"cmd", "save"}, {"record", 2}});
    PlayLevel(level);
    Step(1);
    StartRun();
    // The tap's press frame, where the run started.
    tapTime_ = GameTime() - GetEngine().time.deltaTime;
    Step(2);
    ASSERT_TRUE(State()["car"]["enabled"].get<bool>());
    if (GameController* gc = Controller()) gc->levelTarget = 1e9f;
  }
  // The car controller, also once game over has hidden the car.
  MoveCar* Car() {
    for (Object* o : GetEngine().AllObjects())
      if (auto* mc = o->GetComponent<MoveCar>()) return mc;
    return nullptr;
  }
  GameController* Controller() { return GetEngine().FindObjectOfType<GameController>(); }
  Json CarState() { return State()["car"]; }
  // Game seconds since the starting tap.
  double SinceTap() { return GameTime() - tapTime_; }
  double GameTime() { return GetEngine().time.time; }
  // Holds the fuel where a test puts it: the drain stops taking anything.
  void HoldFuel(float health) {
    Car()->healthDecrease = 0;
    Ask({{"cmd", "set"}, {"field", "car.health"}, {"value", health}});
  }
  // Places a copy of the template in the car's lane, this far ahead of its front.
  std::string PlaceAhead(const std::string& name, float ahead, float dx = 0) {
    Json car = CarState();
    Json answer = Ask({{"cmd", "spawn"}, {"template", name}, {"x", car["x"].get<float>() + dx}, {"y", 0},
                       {"z", car["z"].get<float>() + ahead}});
    return answer["name"];
  }
  // An object with nothing but a tagged trigger box, this far ahead of the car in its lane.
  Object* PlaceBare(const std::string& tag, float ahead) {
    Object* o = GetEngine().CreateObject("Bare" + tag);
    o->tag = tag;
    o->AddComponent<BoxCollider>(Vec3{2, 2, 2}, Vec3{0, 1, 0}, true);
    Json car = CarState();
    o->transform.SetPosition({car["x"].get<float>(), 0, car["z"].get<float>() + ahead});
    return o;
  }
  // Steps a frame at a time until the condition holds; false if it never did.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 120) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  // The newest copy of a template in the scene, hidden ones included.
  Object* Newest(const std::string& copyName) {
    Object* found = nullptr;
    for (Object* o : GetEngine().AllObjects())
      if (o->name == copyName && !o->IsBeingRemoved()) found = o;
    return found;
  }
  // The floating scores shown, newest last.
  std::vector<Json> FloatingScores() {
    std::vector<Json> out;
    const Json ui = Ask({{"cmd", "ui"}});
    for (const Json& e : ui["elements"])
      if (e["path"].get<std::string>().find("ScoreTextPos/") != std::string::npos && e.contains("text")) out.push_back(e);
    return out;
  }
  // Picks up a nitro bottle placed just ahead.
  void TakeNitro() {
    int before = Car()->noOfNitroPickup;
    PlaceAhead("NitroPickup", 6);
    ASSERT_TRUE(StepUntil([&] { return Car()->noOfNitroPickup > before; }));
  }

  double tapTime_ = 0;
};

}  // namespace brontor
