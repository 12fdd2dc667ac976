#pragma once

#include <string>

namespace brontor {

// Whether stores can reach the data folder. Checked once at each launch: a folder that cannot be
// written, or a path that is a file, turns the stores off for that launch with one message, and
// the game plays on without saving. A store that fails later (a full disk) is logged by itself.
class SaveAccess {
 public:
  // Checks the folder, making it where it is missing; false with one clear reason when files
  // cannot be stored in it.
  static bool CheckFolder(const std::string& folder, std::string& reason);
  // The launch check of the data folder: on a problem, one log line, and stores are off.
  static void CheckAtLaunch();
  static bool StoresOff() { return !Reason().empty(); }
  // Why stores are off; empty while they are on.
  static const std::string& Reason() { return State().reason; }
  // True once after a launch whose stores are off: the player is told on screen once.
  static bool TakeNotice();
  // Stores on again, as a launch with a usable folder would leave them.
  static void Reset() { State() = {}; }

 private:
  struct Status {
    std::string reason;
    bool noticeTaken = false;
  };
  static Status& State();
};

}  // namespace brontor
