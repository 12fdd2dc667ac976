#include "platform/core/log.h"

#include <cstdio>
#include <set>
#include <string>

namespace brontor {
namespace {
bool gQuiet = false;
bool gVerbose = false;
Log::Sink& SinkSlot() {
  static Log::Sink sink;
  return sink;
}
std::set<std::string, std::less<>>& Said() {
  static std::set<std::string, std::less<>> said;
  return said;
}
// Far more distinct problems than a launch meets; past it lines are written without being kept.
constexpr size_t kMaxSaid = 1024;
}  // namespace

void Log::Write(Level level, std::string_view line) {
  if (SinkSlot()) {
    SinkSlot()(level, line);
    return;
  }
  if (gQuiet || (level == Level::Debug && !gVerbose)) return;
  const char* prefix = level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : "");
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Log::Once(Level level, std::string_view line) {
  auto& said = Said();
  if (said.find(line) != said.end()) return;
  if (said.size() < kMaxSaid) said.emplace(line);
  Write(level, line);
}

void Log::ForgetOnce() { Said().clear(); }

void Log::SetQuiet(bool quiet) { gQuiet = quiet; }
bool Log::Quiet() { return gQuiet; }
void Log::SetVerbose(bool verbose) { gVerbose = verbose; }
bool Log::Verbose() { return gVerbose; }
void Log::SetSink(Sink sink) { SinkSlot() = std::move(sink); }

}  // namespace brontor
