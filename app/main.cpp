#include <iostream>

#include "app/automation.h"
#include "app/autoplay.h"
#include "app/command_line.h"
#include "app/game_commands.h"
#include "app/game_host.h"
#include "app/replay.h"
#include "app/window_loop.h"
#include "game/state/save_show.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace brontor {
namespace {

// Runs until the options say to stop: the channel's end of input, the autopilot's levels, the
// frames or the game seconds.
int PlayHeadless(GameHost& host, const Options& options) {
  if (options.drive) {
    AutomationChannel channel(host);
    AddGameCommands(channel, host);
    channel.Run(std::cin, std::cout);
    return 0;
  }
  if (options.autoplay) return RunAutoplay(host, options);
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
  }
  return 0;
}

int RunHeadless(const Options& options) {
  GameHost host(options);
  if (!StartOrExplain(host)) return 1;
  const int status = PlayHeadless(host, options);
  if (options.stats) host.WriteStats(std::cerr);
  return status;
}

}  // namespace
}  // namespace brontor

int main(int argc, char** argv) {
  brontor::Options options;
  auto parsed = brontor::ParseCommandLine(argc, argv, options);
  if (parsed.outcome == brontor::ParseResult::Outcome::Exit) return parsed.exitCode;
  brontor::Log::SetVerbose(options.verbose);
  if (options.saveShow) {
    if (!options.dataDir.empty()) brontor::DataFolder::Set(options.dataDir);
    return brontor::SaveShow(brontor::DataFolder::Path(), std::cout, std::cerr);
  }
  if (!options.replay.empty()) return brontor::RunReplay(options);
  if (!options.headless) return brontor::RunWindowed(options);
  return brontor::RunHeadless(options);
}
