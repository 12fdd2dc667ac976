#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/automation.h"
#include "app/command_line.h"
#include "app/game_host.h"
#include "app/replay_file.h"
#include "app/replay_player.h"

namespace brontor {

// A recording's data folder rebuilt in a scratch folder of its own, removed again when this
// goes: a replay never reads or writes the player's saves, preferences or analytics.
class ScratchFolder {
 public:
  explicit ScratchFolder(const Recording& recording);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Empty, with error saying why, when it could not be made.
  const std::string& Path() const { return path_; }
  const std::string& Error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

// The options a recording was made with, in the scratch folder.
Options ReplayOptions(const Recording& recording, const std::string& folder, bool headless);

// A host playing a recording back, with the automation channel that carries out its recorded
// requests.
class Replay {
 public:
  explicit Replay(GameHost& host);
  SessionPlayer& Player() { return player_; }
  bool Done() const { return player_.Done(); }

 private:
  GameHost& host_;
  SessionPlayer& player_;
  AutomationChannel channel_;
};

// Says how a replay that played to its end went: the run ended exactly as recorded (0), or the
// frame at which play first went another way (1).
int TellVerdict(const SessionPlayer& player, std::ostream& out);

// `brontor --replay FILE`, headless or in a window; 2 for a file that cannot be played.
int RunReplay(const Options& options);

struct WindowedGame;
// The window's part of it (desktop builds).
int RunReplayWindowed(const Options& options, const Recording& recording);
// Plays the player's last run in the game's window, then hands the window back to the game as
// it was; a tap ends the watching early. False when the window was closed meanwhile.
bool WatchLastRun(WindowedGame& game);

}  // namespace brontor
