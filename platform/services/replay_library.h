#pragma once

namespace brontor {

// The player's own recorded runs, as the start screen offers them: the app keeps the last run
// of every launch and plays it back on request.
class ReplayLibrary {
 public:
  virtual ~ReplayLibrary() = default;
  // Whether a run of the player's is kept to be watched.
  virtual bool HasLastRun() const = 0;
  // Asks for the last run to be played in the window once this frame is over; the player's own
  // game waits meanwhile, untouched, and carries on afterwards.
  virtual void WatchLastRun() = 0;
};

}  // namespace brontor
