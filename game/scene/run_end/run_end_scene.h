#pragma once

namespace brontor {

class Engine;
class GameController;
struct PlayerCarParts;
struct Hud;

// The end of a run as the scene holds it: the level-complete screen, the explosion, the
// continue offer, the 3-2-1, the final panel and the pause screen, wired to the run
// controller; and the ads gateway, which the first scene of a launch keeps for good.
void BuildRunEnd(Engine& engine, GameController& gc, const PlayerCarParts& car, const Hud& hud);

}  // namespace brontor
