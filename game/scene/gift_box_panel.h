#pragma once

#include "platform/core/engine.h"

namespace brontor {

class GameController;
class MoveCar;

// Puts the gift box into the level-complete screen's panel: the closed box with its fill and
// opening animation, the open box, the reward card with its collect button, and a layer that
// takes every tap while a reward is coming.
void BuildGiftBox(Engine& engine, Object* panel, Object* player, MoveCar* mc, GameController* gc);

}  // namespace brontor
