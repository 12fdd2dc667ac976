#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "app/page_channel.h"
#include "app/run_watch.h"
#include "app/window_loop.h"
#include "app/windowed_game.h"
#include "platform/input/input_recording.h"
#include "platform/web/browser_files.h"
#include "platform/web/browser_page.h"

// The browser's form of the window loop: main() hands each frame to the browser, which calls
// back at the display's rate, and returns; nothing may block. The page lays the canvas out in
// CSS (a portrait column filling a phone's screen) and SDL follows its size.

namespace brontor {
namespace {

// Lives as long as the page.
struct BrowserGame {
  Options options;
  std::unique_ptr<WindowedGame> game;
  std::unique_ptr<BrowserPage> page;
  RunWatch run;
  double lastFrameMs = 0;
  bool shown = false;
};

// The page's part of the run: the screen stays awake while it is played, and its starting tap
// (still the browser's gesture in this frame) may take the page full screen.
void FollowRun(BrowserGame& b) {
  const RunWatch::Reading run = b.run.Read(b.game->host->GetEngine());
  b.page->SetPlaying(run.playing);
  if (run.started) b.page->RunStarted();
}

void Tick(void* arg) {
  BrowserGame& b = *static_cast<BrowserGame*>(arg);
  GameHost& host = *b.game->host;
  Engine& engine = host.GetEngine();
  b.game->display->PumpEvents(host.GetInput(), engine);
  b.page->UpdateInput(host.GetInput(), b.game->display->InputMapper().KeyTilt());
  b.game->MatchScreen();
  host.GetUi().SetSafeArea(b.page->SafeArea());
  const double now = emscripten_get_now();
  if (!b.shown) {
    // The start screen goes up at the first call, without waiting out a frame's time. A driven
    // page advances only on the channel's requests, so it shows the scene as it stands.
    b.shown = true;
    if (b.options.drive) host.GetRenderer().Draw(engine);
    else host.Frame(b.options.frameTime);
    b.page->FirstFrameDrawn();
    b.lastFrameMs = now;
    return;
  }
  if (b.options.drive) return;
  const int target = engine.time.targetFrameRate;
  // The browser calls at the display's rate (60 or 120 a second); the game asks for its own.
  // The slack keeps a 60 Hz display at every second call for 30 frames a second.
  if (target > 0 && now - b.lastFrameMs < 1000.0 / target - 4.0) return;
  // A stall (a background tab, a debugger) must not fling the game forward.
  const float dt = std::clamp(static_cast<float>((now - b.lastFrameMs) / 1000.0), 0.0001f, 0.1f);
  b.lastFrameMs = now;
  host.Frame(FrameTimeOnGrid(dt));
  FollowRun(b);
}

}  // namespace

int RunWindowed(const Options& options) {
  auto* b = new BrowserGame();
  b->options = options;
  b->options.dataDir = BrowserDataFolder();
  DisplayOptions display;
  display.preferGles = true;  // WebGL2 is OpenGL ES 3.0
  b->game = OpenWindowedGame(b->options, display);
  if (!b->game) return 1;
  b->page = std::make_unique<BrowserPage>(b->game->host->GetEngine());
  OpenPageChannel(*b->game->host);
  // The start screen is drawn at once, not at the browser's next frame: it is on screen that
  // much sooner.
  Tick(b);
  emscripten_set_main_loop_arg(Tick, b, 0, 0);
  return 0;
}

}  // namespace brontor
