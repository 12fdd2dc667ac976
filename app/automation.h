#pragma once

#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_host.h"

namespace brontor {

// A request that cannot be carried out; its text becomes the answer's "error".
struct AutomationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The automation channel: one JSON request per line in, exactly one JSON answer per line out.
// Subsystems add their commands and their fields of `state` as they land.
class AutomationChannel {
 public:
  using Json = nlohmann::json;
  using Handler = std::function<Json(const Json& request)>;
  using StateField = std::function<Json()>;

  // Deeper than any request the channel knows; see HandleLine.
  static constexpr int kMaxRequestDepth = 32;
  // Copies placed by `spawn` that may be live at once: each more costs every physics step more,
  // and a few hundred overlapping ones took gigabytes.
  static constexpr size_t kMaxSpawned = 100;

  explicit AutomationChannel(GameHost& host);

  // `usage` is the command's line in `help`: its name, its arguments ([optional]), what it does.
  void AddCommand(const std::string& name, const std::string& usage, Handler handler) {
    commands_[name] = std::move(handler);
    usages_[name] = usage;
  }
  void AddStateField(const std::string& name, StateField field) { stateFields_[name] = std::move(field); }

  // Answers one line. Never throws; a malformed line gets an error answer.
  std::string HandleLine(const std::string& line);
  // Reads requests until end of input or `quit`.
  void Run(std::istream& in, std::ostream& out);
  bool QuitRequested() const { return quit_; }

  // Argument helpers for handlers: they throw AutomationError with a clear text.
  static double Number(const Json& request, const char* key);
  // A whole number that fits 32 bits; anything wider is refused, never cut.
  static int Integer(const Json& request, const char* key);
  // A finite number within a float's range.
  static float Float(const Json& request, const char* key);
  static float ToFloat(double value, const char* what);
  static std::string String(const Json& request, const char* key);
  static Vec2 Point(const Json& request, const char* key);

 private:
  void AddCoreCommands();
  Json State();
  void StepFrames(long frames);

  GameHost& host_;
  std::map<std::string, Handler> commands_;
  std::map<std::string, std::string> usages_;
  std::vector<Ref<Object>> spawned_;
  std::map<std::string, StateField> stateFields_;
  bool quit_ = false;
};

// A float as JSON with the fewest digits that read back as the same float.
nlohmann::json JsonFloat(float value);

}  // namespace brontor
