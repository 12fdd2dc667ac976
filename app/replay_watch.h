#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/game_host.h"
#include "app/process_state.h"
#include "app/replay.h"

namespace brontor {

// The player's last run watched inside the running game. The player's game is put aside as it
// stands (silenced, not stepped, its process-wide state set by), the recording plays in a host of
// its own in a scratch folder, and the player's game gets everything back as it was: watching
// touches none of the player's progress, saves, preferences or analytics, and the player's own
// recording carries on as though nothing happened.
class Watch {
 public:
  // Gives the replay's host its renderer (and what presents its frames) once the replay reaches
  // the run to show; until then nothing is drawn.
  using Show = std::function<void(GameHost& replay)>;

  // Null, with one log line, when there is no last run this build can play.
  static std::unique_ptr<Watch> Begin(GameHost& player, Show show = nullptr);
  ~Watch();
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  // One step of the window's loop: the launch's earlier part is played through unseen, in
  // slices of a few milliseconds, then the run a frame at a time. False once it is over.
  bool Step();
  GameHost& Host() { return *host_; }
  // The run's frame time, for pacing: what the recorded frame took.
  float LastFrameTime() const;

 private:
  Watch(GameHost& player, Recording recording, Show show);
  bool Started() const { return host_ != nullptr; }

  GameHost& player_;
  Recording recording_;
  Show show_;
  ProcessState playerState_;
  std::optional<ScratchFolder> scratch_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<Replay> replay_;
  bool shown_ = false;
};

}  // namespace brontor
