#pragma once

#include <memory>
#include <ostream>

#include "app/autopilot.h"
#include "app/command_line.h"

namespace brontor {

class AutomationChannel;
class GameHost;

// The channel's `autoplay` command (`on`, and optionally `continues`: "take" or "decline") and
// the `autoplay` field of `state`: whether it plays, and the report of every level it played.
void AddAutoplayCommands(AutomationChannel& channel, GameHost& host);

// `brontor --autoplay`: the autopilot plays from the host's first frame on, and each level's
// report goes to `out` as one JSON line as the level ends; a summary line follows at the end.
class AutoplaySession {
 public:
  AutoplaySession(GameHost& host, const Options& options, std::ostream& out);
  ~AutoplaySession();
  AutoplaySession(const AutoplaySession&) = delete;
  AutoplaySession& operator=(const AutoplaySession&) = delete;

  // The levels asked for are played.
  bool Done() const;
  // A level has gone on for longer than any level takes: the autopilot is stuck.
  bool Stuck() const;

 private:
  GameHost& host_;
  std::ostream& out_;
  std::optional<int> levels_;
  Autopilot pilot_;
  double levelSince_ = 0;
};

// The headless run of `brontor --headless --autoplay`; its exit status.
int RunAutoplay(GameHost& host, const Options& options);

}  // namespace brontor
