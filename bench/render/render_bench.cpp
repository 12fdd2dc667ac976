// One frame of a busy road (60 vehicles, 60 props, pickups, rain, HUD) at 540 x 960: the CPU
// cost of gathering the frame, and the whole frame drawn by GL on the offscreen driver
// (Mesa's software rasteriser here). Set BRONTOR_RENDER_SHOT=<file.png> to keep a picture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/alloc_counter.h"
#include "bench/render/bench_window.h"
#include "platform/core/log.h"
#include "platform/sdl/display.h"
#include "platform/render/light.h"
#include "platform/render/frame_builder.h"
#include "platform/render/lightning_flash.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "tests/render/offscreen_window.h"
#include "tests/render/sample_scene.h"

namespace brontor {
namespace {

void BuildScene(Engine& engine) {
  render_sample::BuildBusyRoad(engine, {60, 60, 20});
  Object* rain = engine.CreateObject("Rain");
  rain->AddComponent<ParticleEmitter>(ParticlePreset::Rain)->SetIntensity(0.6f);
  Object* smoke = engine.CreateObject("Smoke");
  smoke->transform.SetLocalPosition({-5, 1, 30});
  smoke->AddComponent<ParticleEmitter>(ParticlePreset::Smoke);
  for (int i = 0; i < 30; ++i) engine.RunFrame(1 / 30.0f);
}

// Pictures of the scene under a day, a dusk and a stormy night sky: <prefix>_day.png ...
void WriteSkyShots(Engine& engine, GlRenderer& renderer, Display& display, const std::string& prefix) {
  struct Sky {
    const char* name;
    Color tint;
    float shadow;
    bool storm;
  } skies[] = {{"day", Color(0.725f, 0.725f, 0.725f), 1, false},
               {"dusk", Color(0.5f, 0.2f, 0.2f), 1, false},
               {"night", Color(0.15f, 0.1f, 0.1f), 0.25f, true}};
  Object* bolt = engine.CreateObject("Lightnings");
  bolt->SetActive(false);
  bolt->AddComponent<LightningFlash>();
  for (const Sky& s : skies) {
    renderer.Settings().SetSkyTint(s.tint);
    renderer.Settings().SetSkyRotation(20);
    renderer.Settings().UpdateEnvironmentLighting();
    if (auto* light = engine.FindObjectOfType<Light>()) light->SetShadowStrength(s.shadow);
    bolt->SetActive(s.storm);
    engine.RunFrame(1 / 30.0f);
    engine.RunFrame(1 / 30.0f);
    display.CapturePng(prefix + "_" + s.name + ".png");
    display.Swap();
  }
}

void BM_BuildFrameDrawList(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  BuildScene(engine);
  RenderSettings settings;
  FrameBuilder builder;
  RenderFrame frame;
  std::vector<OverlaySource> overlays{render_sample::FillHud};
  builder.Build(engine, settings, overlays, 540, 960, frame);
  uint64_t allocs = bench::AllocationCount();
  for (auto _ : state) {
    builder.Build(engine, settings, overlays, 540, 960, frame);
    benchmark::DoNotOptimize(frame.instances.data());
  }
  state.counters["draw_calls"] = frame.PlannedDrawCalls();
  state.counters["triangles"] = double(frame.PlannedTriangles());
  state.counters["instances"] = double(frame.instances.size());
  state.counters["allocs_per_frame"] = double(bench::AllocationCount() - allocs) / double(state.iterations());
}
BENCHMARK(BM_BuildFrameDrawList)->Unit(benchmark::kMicrosecond);

void BM_RenderFrameGl(benchmark::State& state) {
  render_sample::OffscreenWindow window;
  if (!bench::OpenWindowOrSkip(window, state)) return;
  std::unique_ptr<Display>& display = window.display;
  std::unique_ptr<GlRenderer>& renderer = window.renderer;
  Engine engine;
  renderer->Install(engine);
  renderer->AddOverlaySource(render_sample::FillHud);
  BuildScene(engine);
  for (auto _ : state) {
    renderer->Draw(engine);
    // Wait for the rasteriser so the time is the frame's, not just its submission.
    renderer->Finish();
    display->Swap();
  }
  if (const char* shot = std::getenv("BRONTOR_RENDER_SHOT")) WriteSkyShots(engine, *renderer, *display, shot);
  state.counters["draw_calls"] = renderer->Stats().drawCalls;
  state.counters["triangles"] = double(renderer->Stats().triangles);
  state.SetLabel(display->ContextDescription());
  renderer->Uninstall(engine);
}
BENCHMARK(BM_RenderFrameGl)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace brontor

BENCHMARK_MAIN();
