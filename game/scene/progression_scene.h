#pragma once

#include "platform/core/engine.h"

namespace brontor {

class CarShopManager;
class GameController;
struct Hud;
struct PlayerCarParts;

// What the player works towards between runs: the start screen's upgrades, the garage and its
// pop-ups, the daily reward, the feedback prompt and the gift box, wired to their components.
void BuildProgression(Engine& engine, CarShopManager& garage, const PlayerCarParts& car, const Hud& hud,
                      GameController& gc);

}  // namespace brontor
