#pragma once

#include "platform/core/component.h"

namespace brontor {

class Engine;
class GameController;

// What a platform shows of the run around the game: whether it is being played (driving, the
// 3-2-1 of a continue, not paused), and the frame in which the starting tap set it going. A
// phone keeps its screen awake through the one and may go full screen at the other.
class RunWatch {
 public:
  struct Reading {
    bool playing = false;
    bool started = false;
  };
  // Once a frame, after it ran.
  Reading Read(Engine& engine);

 private:
  // Found once a scene, as a player knows where the game is.
  Ref<GameController> controller_;
  bool waitingToStart_ = false;
};

}  // namespace brontor
