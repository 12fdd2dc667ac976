#include <iostream>

#include "app/replay.h"
#include "app/replay_watch.h"
#include "app/windowed_game.h"
#include "platform/sdl/sdl_api.h"

namespace brontor {
namespace {

// How long the last frame stays up before the window closes or goes back to the game.
constexpr double kHoldEndSeconds = 1.5;

// Frames shown at the pace they were played at.
class Pace {
 public:
  Pace() : frequency_(static_cast<double>(sdl::api.GetPerformanceFrequency())), last_(sdl::api.GetPerformanceCounter()) {}
  void Wait(double seconds) {
    const uint64_t due = last_ + static_cast<uint64_t>(seconds * frequency_);
    for (uint64_t now = sdl::api.GetPerformanceCounter(); now < due; now = sdl::api.GetPerformanceCounter()) {
      const double left = static_cast<double>(due - now) / frequency_;
      if (left > 0.002) sdl::api.Delay(static_cast<uint32_t>(left * 1000) - 1);
    }
    last_ = sdl::api.GetPerformanceCounter();
  }

 private:
  double frequency_;
  uint64_t last_;
};

}  // namespace

int RunReplayWindowed(const Options& options, const Recording& recording) {
  ScratchFolder scratch(recording);
  if (scratch.Path().empty()) {
    std::cerr << "brontor: " << options.replay << ": " << scratch.Error() << '\n';
    return 2;
  }
  Options replayOptions = ReplayOptions(recording, scratch.Path(), false);
  DisplayOptions display;
  // The window at the recorded screen's shape, as large as the usual window.
  display.width = 540;
  display.height = std::max(64, recording.screenHeight * 540 / std::max(1, recording.screenWidth));
  std::unique_ptr<WindowedGame> game = OpenWindowedGame(replayOptions, display, &recording);
  if (!game) return 2;
  int status = 1;
  {
    GameHost& host = *game->host;
    Replay replay(host);
    Pace pace;
    bool open = true;
    // The player's touches and focus here are not the recorded ones, and never reach the game.
    Input live;
    while (open && !replay.Done()) {
      open = game->display->PumpEvents(live);
      live.BeginFrame(host.GetEngine());
      if (game->display->Paused()) {
        pace.Wait(0.05);
        continue;
      }
      // The recorded screen's size decides what a touch hits, whatever the window's size: the
      // user interface follows the input's, which the recording sets.
      host.GetUi().SetScreenSize(0, 0);
      host.Frame();
      pace.Wait(host.GetEngine().time.unscaledDeltaTime);
    }
    if (!replay.Done()) {
      std::cout << "The replay was stopped at frame " << replay.Player().Played() << " of " << recording.end.frames << ".\n";
    } else {
      status = TellVerdict(replay.Player(), std::cout);
      for (double held = 0; open && held < kHoldEndSeconds; held += 0.05) {
        open = game->display->PumpEvents(live);
        live.BeginFrame(host.GetEngine());
        pace.Wait(0.05);
      }
    }
  }
  game->host.reset();
  return status;
}

bool WatchLastRun(WindowedGame& game) {
  Display& display = *game.display;
  const auto* playerRenderer = dynamic_cast<const GlRenderer*>(&game.host->GetRenderer());
  const QualityLevel quality = playerRenderer ? playerRenderer->Quality() : QualityLevel::High;
  std::shared_ptr<GlRenderer::Device> device = game.device;
  std::unique_ptr<Watch> watch = Watch::Begin(*game.host, [&display, device, quality](GameHost& replay) {
    auto gl = std::make_unique<GlRenderer>([&display](int& w, int& h) {
      const PixelSize size = display.DrawableSize();
      w = size.width;
      h = size.height;
    });
    gl->UseDevice(device);
    gl->SetQuality(quality);
    replay.UseRenderer(std::move(gl));
    replay.afterFrame = [&display] { display.Swap(); };
  });
  if (!watch) return true;
  Input live;
  Pace pace;
  bool open = true;
  bool more = true;
  while (open && more) {
    open = display.PumpEvents(live);
    live.BeginFrame(watch->Host().GetEngine());
    if (live.PointerDown()) break;
    if (display.Paused()) {
      pace.Wait(0.05);
      continue;
    }
    more = watch->Step();
    pace.Wait(watch->LastFrameTime());
  }
  for (double held = 0; open && !more && held < kHoldEndSeconds; held += 0.05) {
    open = display.PumpEvents(live);
    live.BeginFrame(watch->Host().GetEngine());
    if (live.PointerDown()) break;
    pace.Wait(0.05);
  }
  return open;
}

}  // namespace brontor
