#include "platform/core/log.h"

#include <cstdio>

namespace brontor {
namespace {
bool gQuiet = false;
bool gVerbose = false;
Log::Sink& SinkSlot() {
  static Log::Sink sink;
  return sink;
}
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

void Log::SetQuiet(bool quiet) { gQuiet = quiet; }
bool Log::Quiet() { return gQuiet; }
void Log::SetVerbose(bool verbose) { gVerbose = verbose; }
bool Log::Verbose() { return gVerbose; }
void Log::SetSink(Sink sink) { SinkSlot() = std::move(sink); }

}  // namespace brontor
