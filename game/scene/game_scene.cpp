#include "game/scene/game_scene.h"

#include "platform/core/engine.h"

namespace brontor {

void ConfigureGameEngine(Engine& engine) {
  engine.time.fixedDeltaTime = 0.02f;
  engine.time.timeScale = 1.0f;
}

// A small stand-in scene: a road, a car and a controller object, so that the runner, the
// channel and the tools have something real to load.
void BuildGameScene(Engine& engine) {
  Object* road = engine.CreateObject("Road");
  road->tag = "RoadSet1";
  Object* car = engine.CreateObject("Car");
  car->tag = "Player";
  car->transform.SetLocalPosition({5, 0, 0});
  Object* controller = engine.CreateObject("GameController");
  controller->tag = "GameController";
}

}  // namespace brontor
