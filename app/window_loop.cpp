#include "app/window_loop.h"

#include <algorithm>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include "app/automation.h"
#include "app/autoplay.h"
#include "app/game_commands.h"
#include "app/replay.h"
#include "app/windowed_game.h"
#include "platform/core/frame_clock.h"
#include "platform/input/input_recording.h"
#include "platform/sdl/sdl_api.h"

namespace brontor {
namespace {

// Standard input read on its own thread so the window keeps answering while a driver thinks.
class LineReader {
 public:
  LineReader() : thread_([this] { Read(); }) { thread_.detach(); }
  // A line, nothing yet, or end of input.
  std::optional<std::string> Poll(bool& ended) {
    std::lock_guard lock(mutex_);
    ended = lines_.empty() && ended_;
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
  }

 private:
  void Read() {
    std::string line;
    while (std::getline(std::cin, line)) {
      std::lock_guard lock(mutex_);
      lines_.push_back(std::move(line));
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
  }
  std::mutex mutex_;
  std::deque<std::string> lines_;
  bool ended_ = false;
  std::thread thread_;
};

// Past the last frame the window and its GL context are left for the system to free at exit,
// which it does far faster than the driver tears itself down (that takes longer than a frame).
Display* leftToTheSystem = nullptr;
void LeaveToTheSystem(std::unique_ptr<Display> display) { leftToTheSystem = display.release(); }

}  // namespace

int RunWindowed(const Options& options) {
  DisplayOptions displayOptions;
  if (options.screenGiven) {
    displayOptions.width = options.screenWidth;
    displayOptions.height = options.screenHeight;
  }
  std::unique_ptr<WindowedGame> game = OpenWindowedGame(options, displayOptions);
  if (!game) return 1;
  GameHost& host = *game->host;
  Display& display = *game->display;

  if (options.drive) {
    AutomationChannel channel(host);
    AddGameCommands(channel, host);
    LineReader reader;
    while (!channel.QuitRequested()) {
      if (!display.PumpEvents(host.GetInput(), host.GetEngine())) break;
      game->MatchScreen();
      bool ended = false;
      std::optional<std::string> line = reader.Poll(ended);
      if (ended) break;
      if (!line) {
        sdl::api.Delay(2);
        continue;
      }
      std::cout << channel.HandleLine(*line) << '\n' << std::flush;
    }
    if (options.stats) host.WriteStats(std::cerr);
    // The reader thread may still be blocked on standard input; leave without joining it.
    std::cout.flush();
    std::_Exit(0);
  }

  std::optional<AutoplaySession> autoplay;
  if (options.autoplay) autoplay.emplace(host, options, std::cout);
  Engine& engine = host.GetEngine();
  uint64_t last = sdl::api.GetPerformanceCounter();
  const double frequency = static_cast<double>(sdl::api.GetPerformanceFrequency());
  long frames = 0;
  FrameClock clock;
  int pacedRate = 0;
  while (display.PumpEvents(host.GetInput(), engine)) {
    game->MatchScreen();
    if (engine.time.targetFrameRate != pacedRate) {
      pacedRate = engine.time.targetFrameRate;
      display.MatchFrameRate(pacedRate);
    }
    uint64_t now = sdl::api.GetPerformanceCounter();
    // A stall (a dragged window, a breakpoint) must not fling the game forward. Drawing goes
    // between the physics steps, so any frame time the display settles on moves evenly.
    float dt = std::clamp(static_cast<float>((now - last) / frequency), 0.0001f, 0.1f);
    dt = clock.Next(dt, display.RefreshPeriod());
    last = now;
    host.Frame(FrameTimeOnGrid(dt));
    // The start screen's "Watch last run": the window plays it, then shows this game again.
    if (host.Session().TakeWatchRequest()) {
      if (!WatchLastRun(*game)) break;
      last = sdl::api.GetPerformanceCounter();
    }
    display.PaceFrame(engine.time.targetFrameRate);
    if (options.frames && ++frames >= *options.frames) break;
    if (options.seconds && engine.time.time >= *options.seconds) break;
    if (autoplay && (autoplay->Done() || autoplay->Stuck())) break;
  }
  if (options.stats) host.WriteStats(std::cerr);
  // The game saves what it keeps as its host closes, with the window still up.
  autoplay.reset();
  game->host.reset();
  LeaveToTheSystem(std::move(game->display));
  return 0;
}

}  // namespace brontor
