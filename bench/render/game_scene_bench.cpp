// The real game drawn as a player sees it: level 71 on the four-lane road after two minutes of
// play, the HUD over it, at 540 x 960 on the offscreen driver (Mesa's software rasteriser; run
// with LP_NUM_THREADS=2 for a two-core machine), at each quality level and at the one chosen
// automatically. Set BRONTOR_RENDER_SHOT=<prefix> to keep a picture of each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/render/bench_window.h"
#include "tests/render/offscreen_window.h"
#include "tests/road/headless_drive.h"

namespace brontor {
namespace {

// The argument is a quality level, or kAuto.
constexpr int kAuto = 3;

void BM_RenderGameScene(benchmark::State& state) {
  render_sample::OffscreenWindow window;
  if (!bench::OpenWindowOrSkip(window, state)) return;
  std::unique_ptr<Display>& display = window.display;
  std::unique_ptr<GlRenderer>& renderer = window.renderer;
  GlRenderer& gl = *renderer;
  if (state.range(0) == kAuto)
    gl.ChooseQualityAutomatically(nullptr);
  else
    gl.SetQuality(static_cast<QualityLevel>(state.range(0)));
  test::HeadlessDrive drive(71, 3, "render");
  std::string error;
  if (!drive.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // The road fills up without drawing, then the window's renderer takes over.
  while (drive.GameTime() < 120) drive.Frame();
  const PixelSize size = display->DrawableSize();
  drive.Host().GetInput().SetScreenSize(size.width, size.height);
  drive.Host().UseRenderer(std::move(renderer));
  drive.Host().afterFrame = [&] {
    // Wait for the rasteriser so the time is the frame's, not just its submission.
    gl.Finish();
    display->Swap();
  };
  // Long enough for the automatic choice to try its levels and settle.
  for (int i = 0; i < 120; ++i) drive.Frame();
  for (auto _ : state) drive.Frame();
  const std::string name = state.range(0) == kAuto ? "auto" : QualityName(gl.Quality());
  if (const char* shot = std::getenv("BRONTOR_RENDER_SHOT")) drive.Host().CaptureScreenshot(std::string(shot) + "_" + name + ".png", error);
  state.counters["draw_calls"] = gl.Stats().drawCalls;
  state.counters["triangles"] = double(gl.Stats().triangles);
  state.counters["particles"] = gl.Stats().particles;
  state.counters["multisamples"] = gl.Multisamples();
  state.counters["instances"] = gl.Stats().meshInstances;
  state.counters["shadow_instances"] = gl.Stats().shadowInstances;
  state.SetLabel(name + (state.range(0) == kAuto ? std::string(" chose ") + QualityName(gl.Quality()) : "") + ", " +
                 display->ContextDescription());
  drive.Host().afterFrame = nullptr;
}
BENCHMARK(BM_RenderGameScene)->DenseRange(0, kAuto)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
}  // namespace brontor
