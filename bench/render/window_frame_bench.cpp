// The game as a player meets it on a phone-sized screen: a real window on the X display
// (under Xvfb here, so Mesa's software rasteriser; run with LP_NUM_THREADS=2 for a two-core
// machine), presenting every frame, level 71 on the road with the autopilot driving and the
// HUD over it. Arguments: the window's width (540 x 960 or 1080 x 1920) and the quality level,
// kAuto for the automatic choice. Only frames in which the car is driven are timed: the whole
// frame, game step, drawing and the swap. Set BRONTOR_RENDER_SHOT=<prefix> to keep a picture
// of each.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/autopilot.h"
#include "app/game_host.h"
#include "game/run/game_controller.h"
#include "game/state/global_variables.h"
#include "platform/core/log.h"
#include "platform/sdl/display.h"
#include "platform/sdl/sdl_api.h"

namespace brontor {
namespace {

constexpr int kAuto = 3;
// A 60 Hz screen's frame.
constexpr float kFrameSeconds = 1 / 60.0f;
// Played before anything is drawn, so the road ahead is as full as it is in play.
constexpr double kFillSeconds = 60;
// Drawn before the timing starts: the driver compiles what the scene needs, and the automatic
// choice tries its levels and settles.
constexpr int kWarmUpFrames = 20;
constexpr int kAutoWarmUpFrames = 120;
// A car that is not driven for this long (a pause, a panel nobody presses) ends the benchmark.
constexpr int kMostUndrivenFrames = 1200;

// One window with the game playing in it, kept from one repetition to the next so that each
// repetition times the next stretch of the same drive.
struct WindowSession {
  int width = 0, quality = -1;
  std::filesystem::path dataDir;
  std::unique_ptr<Display> display;
  std::unique_ptr<GameHost> host;
  std::unique_ptr<Autopilot> pilot;
  GlRenderer* gl = nullptr;
  Ref<GameController> controller;
  long undriven = 0, driven = 0;

  ~WindowSession() {
    pilot.reset();
    host.reset();
    display.reset();
    std::filesystem::remove_all(dataDir);
    GlobalVariables::ResetToInitialValues();
  }

  bool Open(int w, int q, std::string& error) {
    width = w;
    quality = q;
    DisplayOptions o;
    o.width = w;
    o.height = w * 16 / 9;
    o.vsync = false;
    o.resizable = false;
    display = Display::Create(o, error);
    if (!display) return false;
    const char* driver = sdl::api.GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "x11") {
      error = std::string("no X display to open a window on (driver ") + (driver ? driver : "none") + "); run under xvfb-run -a";
      return false;
    }
    dataDir = std::filesystem::temp_directory_path() / ("brontor_window_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    // Every window starts where a fresh process would: the same sky and roadside for each
    // setting, whichever ran before.
    GlobalVariables::ResetToInitialValues();
    GlobalVariables::firstRun = false;
    GameController::skyCounter = 0;
    Options options;
    // No sound card: the figure is the picture's.
    options.headless = true;
    options.seed = 7;
    options.level = 71;
    options.dataDir = dataDir.string();
    options.frameTime = kFrameSeconds;
    const PixelSize size = display->DrawableSize();
    options.screenWidth = size.width;
    options.screenHeight = size.height;
    host = std::make_unique<GameHost>(options);
    host->GetUi().SetScreenSize(size.width, size.height);
    if (!host->Start(error)) return false;
    pilot = std::make_unique<Autopilot>(*host, Autopilot::Continues::Take);
    host->beforeFrame = [this] { pilot->BeforeFrame(); };
    while (host->GetEngine().time.time < kFillSeconds) host->Frame();

    std::unique_ptr<GlRenderer> renderer = display->CreateRenderer(error);
    if (!renderer) return false;
    gl = renderer.get();
    if (q == kAuto)
      gl->ChooseQualityAutomatically(nullptr);
    else
      gl->SetQuality(static_cast<QualityLevel>(q));
    host->UseRenderer(std::move(renderer));
    host->afterFrame = [this] { display->Swap(); };
    for (int i = 0; i < (q == kAuto ? kAutoWarmUpFrames : kWarmUpFrames); ++i) Frame();
    return true;
  }

  bool Driven() {
    GameController* gc = controller.Get();
    if (!gc) {
      Object* o = host->GetEngine().FindWithTag("GameController");
      controller = Ref<GameController>(gc = o ? o->GetComponent<GameController>() : nullptr);
    }
    if (!gc || gc->isPause) return false;
    const RunPhase phase = gc->Phase();
    return phase == RunPhase::Driving || phase == RunPhase::Target;
  }

  // One frame as the window's loop runs it; its seconds.
  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessSeconds();
    display->PumpEvents(host->GetInput(), host->GetEngine());
    host->Frame();
    lastCpu = ProcessSeconds() - cpuStart;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  double lastCpu = 0, drivenCpu = 0;

  // Every thread's processor time: the rasteriser's threads work for the frame as well.
  static double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  }

  // The next frame in which the car is driven from start to end; negative when none came.
  double DrivenFrame() {
    for (int tries = 0; tries < kMostUndrivenFrames; ++tries) {
      const bool before = Driven();
      const double seconds = Frame();
      if (before && Driven()) {
        ++driven;
        drivenCpu += lastCpu;
        return seconds;
      }
      ++undriven;
    }
    return -1;
  }
};

std::unique_ptr<WindowSession> session;

void BM_WindowFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  const int width = int(state.range(0)), quality = int(state.range(1));
  if (!session || session->width != width || session->quality != quality) {
    session.reset();
    session = std::make_unique<WindowSession>();
    std::string error;
    if (!session->Open(width, quality, error)) {
      session.reset();
      state.SkipWithError(error.c_str());
      return;
    }
  }
  WindowSession& s = *session;
  const double cpuBefore = s.drivenCpu;
  for (auto _ : state) {
    const double seconds = s.DrivenFrame();
    if (seconds < 0) {
      state.SkipWithError("the car was not driven");
      break;
    }
    state.SetIterationTime(seconds);
  }
  const std::string name = quality == kAuto ? "auto" : QualityName(s.gl->Quality());
  if (const char* shot = std::getenv("BRONTOR_RENDER_SHOT")) {
    std::string error;
    s.host->CaptureScreenshot(std::string(shot) + "_" + std::to_string(width) + "_" + name + ".png", error);
  }
  const RenderStats& stats = s.gl->Stats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = double(stats.triangles);
  state.counters["cpu_ms"] = (s.drivenCpu - cpuBefore) * 1e3 / double(state.iterations());
  state.counters["undriven_frames"] = double(s.undriven);
  const SceneSize scene = s.gl->LastSceneSize();
  state.SetLabel(name + (quality == kAuto ? std::string(" chose ") + QualityName(s.gl->Quality()) : "") + ", scene " +
                 std::to_string(scene.width) + " x " + std::to_string(scene.height) + ", " + s.display->ContextDescription());
}

double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Most(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void Sizes(benchmark::internal::Benchmark* b) {
  for (int width : {540, 1080})
    for (int quality = 0; quality <= kAuto; ++quality) b->Args({width, quality});
}

BENCHMARK(BM_WindowFrame)
    ->Apply(Sizes)
    ->ArgNames({"width", "quality"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40)
    ->Repetitions(5)
    ->ComputeStatistics("min", Least)
    ->ComputeStatistics("max", Most);

}  // namespace
}  // namespace brontor

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // The last window goes before the driver's own clean-up at exit.
  brontor::session.reset();
  benchmark::Shutdown();
  return 0;
}
