#include "app/run_watch.h"

#include "game/run/game_controller.h"
#include "platform/core/engine.h"

namespace brontor {

RunWatch::Reading RunWatch::Read(Engine& engine) {
  if (!controller_) {
    controller_ = Ref<GameController>(engine.FindObjectOfType<GameController>());
    waitingToStart_ = false;
  }
  GameController* gc = controller_.Get();
  if (!gc) return {};
  const RunPhase phase = gc->Phase();
  Reading reading;
  reading.playing = !gc->isPause && (phase == RunPhase::Driving || phase == RunPhase::Target ||
                                     phase == RunPhase::Resuming);
  reading.started = waitingToStart_ && phase == RunPhase::Driving;
  waitingToStart_ = phase == RunPhase::Start;
  return reading;
}

}  // namespace brontor
