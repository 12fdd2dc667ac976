// The real game scene drawn by GL at 540 x 960: level 71 on the four-lane road, held in play by
// the steering bot, at its busiest moments (the junction with its cross traffic, the bus and
// truck group, rain). Reports the draw calls of the busiest frame; the goal is 100 at most.
// Set BRONTOR_RENDER_SHOT=<file.png> to keep a picture of that frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_host.h"
#include "game/run/game_controller.h"
#include "platform/core/log.h"
#include "platform/render/gl_renderer.h"
#include "platform/sdl/display.h"
#include "tests/render/offscreen_window.h"
#include "tests/road/headless_drive.h"

namespace brontor {
namespace {

// The game host draws through the offscreen window's renderer, user interface included.
GlRenderer* Attach(test::HeadlessDrive& drive, render_sample::OffscreenWindow& window, std::string& error) {
  if (!window.Open(error)) return nullptr;
  GlRenderer* renderer = window.renderer.get();
  drive.Host().UseRenderer(std::move(window.renderer));
  drive.Host().GetUi().SetScreenSize(540, 960);
  return renderer;
}

void BM_RenderGameSceneBusiestFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  // The window outlives the game host, whose renderer still needs its context when it goes.
  render_sample::OffscreenWindow window;
  test::HeadlessDrive drive(71, 3, "render");
  std::string error;
  GlRenderer* renderer = drive.Start(error) ? Attach(drive, window, error) : nullptr;
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  // A stormy sky, so the rain's streaks and the lightning are part of the frame: the scene is
  // loaded again on it, and the drive starts a new run there.
  GameController::skyCounter = 10;
  drive.GetEngine().LoadSceneNow();
  // Drive a stretch with a junction and a truck group in it, keeping the busiest frame's state.
  int busiest = 0;
  float busiestZ = 0;
  while (drive.PlayerZ() < 3500) {
    drive.Frame();
    window.display->Swap();
    if (renderer->Stats().drawCalls > busiest) {
      busiest = renderer->Stats().drawCalls;
      busiestZ = drive.PlayerZ();
    }
  }
  for (auto _ : state) {
    renderer->Draw(drive.GetEngine());
    renderer->Finish();
    window.display->Swap();
  }
  if (const char* shot = std::getenv("BRONTOR_RENDER_SHOT")) {
    renderer->CaptureScreenshot(shot);
    renderer->Draw(drive.GetEngine());
  }
  state.counters["draw_calls_busiest"] = busiest;
  state.counters["busiest_at_z"] = busiestZ;
  state.counters["draw_calls"] = renderer->Stats().drawCalls;
  state.counters["triangles"] = static_cast<double>(renderer->Stats().triangles);
  state.SetLabel(window.display->ContextDescription());
}
BENCHMARK(BM_RenderGameSceneBusiestFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace brontor

BENCHMARK_MAIN();
