// What recording costs: the size of five minutes of play (the goal is 50 KB at most, frame times
// measured as a window's are), and the recorder's work per frame beside the frame's own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/autopilot.h"
#include "app/game_host.h"
#include "app/process_state.h"
#include "app/replay_recorder.h"
#include "game/state/global_variables.h"
#include "platform/core/log.h"
#include "platform/input/input_recording.h"
#include "platform/storage/data_folder.h"
#include "tests/road/headless_drive.h"

namespace brontor {
namespace {

namespace fs = std::filesystem;

constexpr long kFiveMinutesOfFrames = 5 * 60 * 30;

// The autopilot plays level 71 from a player's folder past the guided run. A window's frame
// times wander around a thirtieth of a second; a fixed sequence stands in for them.
void BM_ReplayOfFiveMinutes(benchmark::State& state) {
  Log::SetQuiet(true);
  const bool windowTimes = state.range(0) == 1;
  const fs::path folder = fs::temp_directory_path() / ("brontor-replay-bench-" + std::to_string(::getpid()));
  size_t bytes = 0;
  for (auto _ : state) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "preferences.json") << "{\"DialogShown\": 1}\n";
    DataFolder::Set(folder.string());
    ProcessState::ResetToLaunch();
    GlobalVariables::firstRun = false;
    GlobalVariables::level = 71;
    GlobalVariables::gameVersion = kLatestSaveVersion;
    GlobalVariables::Save();
    GlobalVariables::Save3();
    ProcessState::ResetToLaunch();
    Options options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = folder.string();
    GameHost host(options);
    std::string error;
    if (!host.Start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    Autopilot pilot(host, Autopilot::Continues::Take);
    host.beforeFrame = [&pilot] { pilot.BeforeFrame(); };
    uint32_t wander = 12345;
    for (long frame = 0; frame < kFiveMinutesOfFrames; ++frame) {
      wander = wander * 1664525u + 1013904223u;
      const float jitter = (static_cast<float>(wander >> 16) / 65535.0f - 0.5f) * 0.006f;
      host.Frame(windowTimes ? FrameTimeOnGrid(1.0f / 30.0f + jitter) : 1.0f / 30.0f);
    }
    host.beforeFrame = nullptr;
    bytes = EncodeRecording(dynamic_cast<const SessionRecorder&>(host.Session()).Whole()).size();
  }
  fs::remove_all(folder);
  ProcessState::ResetToLaunch();
  state.counters["replay_kb"] = static_cast<double>(bytes) / 1000.0;
  state.SetLabel(windowTimes ? "window frame times" : "fixed frame times");
}
BENCHMARK(BM_ReplayOfFiveMinutes)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The recorder's part of a frame, on its own: the game at level 71 in full play, its frame's
// start and end told to the recorder over and over.
void BM_RecorderPerFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  test::HeadlessDrive drive(71, 3, "replay_bench");
  std::string error;
  if (!drive.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  while (drive.GameTime() < 120) drive.Frame();
  PlaySession& session = drive.Host().Session();
  for (auto _ : state) {
    session.BeforeFrame(1.0f / 30.0f);
    session.AfterFrame();
  }
}
BENCHMARK(BM_RecorderPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brontor
