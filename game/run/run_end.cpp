#include "game/run/game_controller.h"

namespace brontor {

// The seam between the player car and the end of a run. The car asks for these; what they do
// (payout, finish line, explosion, continue offer) grows here.
void GameController::OnCrossFinishLine() {}

void GameController::GameOver() {}

}  // namespace brontor
