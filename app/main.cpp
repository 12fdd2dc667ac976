#include <iostream>

#include "app/automation.h"
#include "app/autoplay.h"
#include "app/command_line.h"
#include "app/game_commands.h"
#include "app/game_host.h"
#include "app/window_loop.h"
#include "game/state/save_show.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace brontor {
namespace {

void PrintStats(GameHost& host) {
  const Engine& engine = host.GetEngine();
  std::cerr << "{\"frames\": " << engine.time.frameCount << ", \"gameTime\": " << engine.time.time
            << ", \"realTime\": " << engine.time.realtimeSinceStartup << ", \"objects\": " << engine.LiveObjectCount()
            << ", \"peakObjects\": " << host.PeakObjectCount() << "}\n";
}

int RunHeadless(const Options& options) {
  GameHost host(options);
  if (!StartOrExplain(host)) return 1;
  if (options.drive) {
    AutomationChannel channel(host);
    AddGameCommands(channel, host);
    channel.Run(std::cin, std::cout);
    return 0;
  }
  if (options.autoplay) {
    const int status = RunAutoplay(host, options);
    if (options.stats) PrintStats(host);
    return status;
  }
  Engine& engine = host.GetEngine();
  if (options.frames) {
    for (long i = 0; i < *options.frames; ++i) host.Frame();
  } else if (options.seconds) {
    while (engine.time.time < *options.seconds) {
      double before = engine.time.time;
      host.Frame();
      // At time scale 0 game time stands still; the real-time bound keeps the run finite.
      if (engine.time.time == before && engine.time.realtimeSinceStartup > *options.seconds * 100 + 60) break;
    }
  } else {
    Log::Error("--headless needs --frames, --seconds or --drive to know when to stop");
    return 2;
  }
  if (options.stats) PrintStats(host);
  return 0;
}

}  // namespace
}  // namespace brontor

int main(int argc, char** argv) {
  brontor::Options options;
  auto parsed = brontor::ParseCommandLine(argc, argv, options);
  if (parsed.outcome == brontor::ParseResult::Outcome::Exit) return parsed.exitCode;
  if (options.saveShow) {
    if (!options.dataDir.empty()) brontor::DataFolder::Set(options.dataDir);
    return brontor::SaveShow(brontor::DataFolder::Path(), std::cout, std::cerr);
  }
  if (!options.headless) return brontor::RunWindowed(options);
  return brontor::RunHeadless(options);
}
