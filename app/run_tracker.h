#pragma once

#include <cstdint>

#include "app/replay_file.h"
#include "platform/core/engine.h"
#include "platform/core/lifetime.h"

namespace brontor {

class GameController;
class MoveCar;

// Follows the player's run from outside the game, the same way while recording and replaying:
// a run lives in one scene, from its start screen to the next scene load; it has started once the
// start screen is left and has ended at the finish or the final panel. After every frame it
// also sums up the run and makes the frame's check byte, a hash of what play has come to (frame,
// clocks, score, coins, diamonds, fuel, level, the car's place, how many objects there are).
class RunTracker {
 public:
  explicit RunTracker(Engine& engine) : engine_(engine) {}

  // What the frame just done brought.
  struct News {
    // A scene was loaded before or during the frame; the run of the scene before, as it was.
    bool reloaded = false;
    bool earlierStarted = false;
    bool earlierEnded = false;
    uint64_t earlierFrom = 0;
    // The run of this scene reached its end in this frame.
    bool ended = false;
  };

  // Between frames, before the next one: notices a scene loaded by a tool meanwhile.
  void BeforeFrame();
  News AfterFrame();

  const ReplaySummary& Summary() const { return summary_; }
  uint8_t Check() const { return check_; }
  // The frame count when this scene was loaded.
  uint64_t SceneFrom() const { return from_; }
  bool Started() const { return started_; }
  bool Ended() const { return ended_; }
  // Whether any run has reached its end since the tracker began.
  bool AnyEnded() const { return anyEnded_; }

 private:
  void Follow();
  void NoteLoad(uint64_t from);

  Engine& engine_;
  Ref<GameController> controller_;
  Ref<MoveCar> car_;
  uint64_t loads_ = 0;
  uint64_t from_ = 0;
  bool started_ = false;
  bool ended_ = false;
  bool anyEnded_ = false;
  News pending_;
  ReplaySummary summary_;
  uint8_t check_ = 0;
};

}  // namespace brontor
