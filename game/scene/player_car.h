#pragma once

#include <array>

#include "platform/core/engine.h"

namespace brontor {

class MoveCar;
class TutorialScript;

struct PlayerCarParts {
  Object* car = nullptr;
  std::array<Object*, 8> bodies{};
  MoveCar* moveCar = nullptr;
  TutorialScript* runStart = nullptr;
  Object* rig = nullptr;
  Object* pivot = nullptr;
  Object* camera = nullptr;
};

// The player's car (tag "Player") with its eight bodies as children 0 to 7, and the chase
// camera rig with its per-car pivot.
PlayerCarParts BuildPlayerCar(Engine& engine);

}  // namespace brontor
