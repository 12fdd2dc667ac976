#pragma once

#include <optional>
#include <string>

namespace brontor {

struct Options {
  bool headless = false;
  bool drive = false;
  std::optional<uint32_t> seed;
  std::string dataDir;  // empty: the platform's per-user folder
  std::optional<long> frames;
  std::optional<double> seconds;  // game seconds to run
  float frameTime = 1.0f / 30.0f;
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool screenGiven = false;
  std::optional<int> level;
  // How the simulated ad service behaves: "ready", "never" or "fail".
  std::string ads = "ready";
  bool stats = false;
  // The autopilot plays (`--autoplay`), for this many levels (`--levels`, else on and on), taking
  // or declining the continues it is offered.
  bool autoplay = false;
  std::optional<int> levels;
  std::string continues = "take";
  bool saveShow = false;  // `brontor save show`
  // `--replay FILE` plays a recording back; `--record FILE` also writes the whole launch there
  // as it ends.
  std::string replay;
  std::string record;
  // Tools only: the date a headless or driven launch's wall clock starts at (default: now).
  std::optional<uint64_t> clockStart;
  // The game's debug lines on standard error too.
  bool verbose = false;
};

struct ParseResult {
  enum class Outcome { Run, Exit };
  Outcome outcome = Outcome::Run;
  int exitCode = 0;
};

// Parses the command line. --help prints the usage and the desktop controls, --version the
// version, both exiting 0; a bad option or value, options that contradict each other, or a
// headless run with nothing to end it print one clear line to standard error, pointing at
// --help, and exit with status 2 before anything starts.
ParseResult ParseCommandLine(int argc, char** argv, Options& options);

}  // namespace brontor
