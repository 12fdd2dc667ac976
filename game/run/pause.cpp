#include "game/run/game_controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace brontor {

// Pause belongs to driving (the 3-2-1 before a continued run included): behind the end-of-run
// screens the scene is already frozen, and resuming there would set the car going.
bool GameController::CanPause() {
  RunPhase p = Phase();
  return p == RunPhase::Driving || p == RunPhase::Target || p == RunPhase::Resuming;
}

void GameController::PauseButtonPress() {
  Image* image = PauseButton ? PauseButton->GetComponent<Image>() : nullptr;
  if (isPause) {
    // The 3-2-1 keeps the clock until it ends; everywhere else play resumes at 2.
    if (Phase() != RunPhase::Resuming) GetEngine().time.timeScale = 2;
    isPause = false;
    if (PauseText) PauseText->SetActive(false);
    AudioListener::pause = false;
    if (image) image->sprite = Pause;
    return;
  }
  if (!CanPause()) return;
  GetEngine().time.timeScale = 0;
  isPause = true;
  AudioListener::pause = true;
  if (image) image->sprite = Play;
  if (PauseText) PauseText->SetActive(true);
}

// Leaving the game mid-run pauses it as the button does; coming back leaves resuming to the
// player, on the button. A run without the button (the guided run) is not paused, or it could
// never be resumed.
void GameController::OnApplicationPause(bool paused) {
  const bool button = PauseButton && PauseButton->ActiveInHierarchy();
  if (paused && !isPause && button && CanPause()) PauseButtonPress();
}

}  // namespace brontor
