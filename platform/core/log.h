#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brontor {

// Plain diagnostic lines. They go to standard error (never standard output: the automation
// channel owns that), and tests turn them off or capture them. Debug lines, the game's running
// commentary, show only when asked for (the --verbose option); a sink hears every level.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Debug(std::string_view line) { Write(Level::Debug, line); }
  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }
  static void Error(std::string_view line) { Write(Level::Error, line); }
  static void Write(Level level, std::string_view line);
  // Writes the line unless Once has written the same line before in this process: a problem that
  // every scene load meets again is said once per launch.
  static void Once(Level level, std::string_view line);
  // Forgets what Once has written, as a new launch would.
  static void ForgetOnce();

  static void SetQuiet(bool quiet);
  static bool Quiet();
  static void SetVerbose(bool verbose);
  static bool Verbose();
  // Replaces where lines go; an empty sink restores standard error.
  static void SetSink(Sink sink);
};

}  // namespace brontor
