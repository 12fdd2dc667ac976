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
#include "tests/road/headless_drive.h"

namespace brontor {
namespace {

struct Drawn {
  std::unique_ptr<Display> display;
  GlRenderer* renderer = nullptr;
};

bool Attach(test::HeadlessDrive& drive, Drawn& out, std::string& error) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  DisplayOptions o;
  o.hidden = true;
  o.vsync = false;
  out.display = Display::Create(o, error);
  if (!out.display) return false;
  std::unique_ptr<GlRenderer> renderer = out.display->CreateRenderer(error);
  if (!renderer) return false;
  out.renderer = renderer.get();
  GameHost& host = drive.Host();
  host.UseRenderer(std::move(renderer));
  host.GetUi().SetScreenSize(540, 960);
  out.renderer->AddOverlaySource([&host](DrawList2D& list, int w, int h) {
    host.GetUi().SetScreenSize(w, h);
    host.GetUi().BuildDrawList(host.GetEngine(), list);
  });
  return true;
}

void BM_RenderGameSceneBusiestFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  // The display outlives the game host, whose renderer still needs its context when it goes.
  Drawn drawn;
  test::HeadlessDrive drive(71, 3, "render");
  std::string error;
  if (!drive.Start(error) || !Attach(drive, drawn, error)) {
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
    drawn.display->Swap();
    if (drawn.renderer->Stats().drawCalls > busiest) {
      busiest = drawn.renderer->Stats().drawCalls;
      busiestZ = drive.PlayerZ();
    }
  }
  for (auto _ : state) {
    drawn.renderer->Draw(drive.GetEngine());
    drawn.renderer->Finish();
    drawn.display->Swap();
  }
  if (const char* shot = std::getenv("BRONTOR_RENDER_SHOT")) {
    drawn.renderer->CaptureScreenshot(shot);
    drawn.renderer->Draw(drive.GetEngine());
  }
  state.counters["draw_calls_busiest"] = busiest;
  state.counters["busiest_at_z"] = busiestZ;
  state.counters["draw_calls"] = drawn.renderer->Stats().drawCalls;
  state.counters["triangles"] = static_cast<double>(drawn.renderer->Stats().triangles);
  state.SetLabel(drawn.display->ContextDescription());
}
BENCHMARK(BM_RenderGameSceneBusiestFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace brontor

BENCHMARK_MAIN();
