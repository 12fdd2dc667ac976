#include "bench/report/figures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "bench/report/benchmark_runs.h"
#include "bench/report/process.h"

namespace brontor::bench {

namespace fs = std::filesystem;

bool Figure::Met() const {
  if (!Measured()) return false;
  switch (goal.kind) {
    case Goal::AtMost: return value <= goal.value;
    case Goal::AtLeast: return value >= goal.value;
    case Goal::Exactly: return value == goal.value;
    case Goal::None: return true;
  }
  return false;
}

Spread Spread::Of(std::vector<double> values) {
  Spread s;
  std::erase_if(values, [](double v) { return std::isnan(v); });
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  s.min = values.front();
  s.max = values.back();
  s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  s.runs = static_cast<int>(n);
  return s;
}

Spread Spread::Scaled(double k) const { return {min * k, median * k, max * k, runs}; }

namespace {

// The small machine the frame and memory goals are set for: Mesa's rasteriser on two threads,
// drawing offscreen or, as a player sees it, in a window on the report's own X display (which
// draws in software whatever the machine has; said so, the game knows it too).
const std::vector<std::string> kTwoCores = {"LP_NUM_THREADS=2", "SDL_VIDEODRIVER=offscreen"};
const std::vector<std::string> kTwoCoresInAWindow = {"LP_NUM_THREADS=2", "LIBGL_ALWAYS_SOFTWARE=1"};
constexpr int kProcessRuns = 9;

Figure FromSpread(std::string name, const Spread& s, std::string unit, Goal goal, std::string note, const std::string& missing) {
  Figure f{std::move(name), s.median, std::move(unit), goal, std::move(note), s.min, s.max, s.runs};
  if (!f.Measured()) f.note = missing;
  return f;
}

Figure FromValues(std::string name, const std::vector<double>& values, std::string unit, Goal goal, std::string note,
                  const std::string& missing) {
  return FromSpread(std::move(name), Spread::Of(values), std::move(unit), goal, std::move(note), missing);
}

std::vector<double> Scaled(std::vector<double> v, double k) {
  for (double& x : v) x *= k;
  return v;
}

// Run by run: a slow spell of the machine lands on both sides of a pair.
std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> r;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) r.push_back(b[i] > 0 ? a[i] / b[i] : NAN);
  return r;
}

std::string Format(const char* format, double v) {
  char text[160];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

class Scratch {
 public:
  Scratch() : dir_(fs::temp_directory_path() / ("brontor-bench-report-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~Scratch() { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  fs::path dir_;
};

void AddGameFigures(const Programs& p, std::vector<Figure>& out) {
  BenchmarkRun game(p.benchGame);
  const std::string drive = "BM_HeadlessGameLevel71FourLanes";
  const Spread gameSeconds = Spread::Of(game.Field(drive, "game_s_per_wall_s"));
  out.push_back(FromValues("game loop, driven car, level 71", game.Field(drive, "player_s_per_wall_s"), "x", {Goal::AtLeast, 2500},
                           "player seconds per wall second: the game's frames of a car the autopilot drives", game.Missing(drive)));
  out.push_back(FromSpread("  in game seconds", gameSeconds, "x", {}, "game seconds per wall second (game time runs at 2x in play)",
                           game.Missing(drive)));
  out.push_back(FromValues("scene reload", Scaled(game.Microseconds("BM_SceneReload"), 1e-3), "ms", {Goal::AtMost, 2},
                           "the game scene rebuilt at level 71", game.Missing("BM_SceneReload")));
  const std::string windowed = "BM_ReplayOfFiveMinutes/1", fixed = "BM_ReplayOfFiveMinutes/0";
  out.push_back(FromValues("replay of five minutes of play", game.Field(windowed, "replay_kb"), "KB", {Goal::AtMost, 50},
                           "level 71 by the autopilot, a window's frame times", game.Missing(windowed)));
  out.push_back(FromValues("  at fixed frame times", game.Field(fixed, "replay_kb"), "KB", {}, "as headless runs step",
                           game.Missing(fixed)));
  out.push_back(FromValues("  recording, per frame", game.Microseconds("BM_RecorderPerFrame"), "us", {Goal::AtMost, 1},
                           "the recorder's part of a frame at level 71", game.Missing("BM_RecorderPerFrame")));
}

// The command a user runs, timed from outside, start-up and all; the game says how much play
// time it stepped (--stats, one line on standard error at exit).
void AddAutoplayFigure(const Programs& p, std::vector<Figure>& out) {
  Scratch scratch;
  std::fprintf(stderr, "timing the autopilot's half hour at level 71\n");
  std::vector<double> speed;
  std::string missing = "the autopilot did not run";
  for (int run = 0; run <= kRepetitions; ++run) {
    const std::string stats = scratch.Path("stats-" + std::to_string(run));
    ProcessRun r = RunProcess({{p.game, "--headless", "--autoplay", "--level", "71", "--seconds", "1800", "--stats", "--data-dir",
                                scratch.Path("autoplay-" + std::to_string(run))},
                               {},
                               "",
                               "",
                               stats});
    // The first run warms the file cache and is not counted.
    if (run == 0) continue;
    std::ifstream in(stats);
    double playerSeconds = NAN;
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.contains("realTime")) playerSeconds = j["realTime"].get<double>();
    }
    if (r.status != 0 || std::isnan(playerSeconds)) {
      missing = "the autopilot's run failed (status " + std::to_string(r.status) + ")";
      speed.clear();
      break;
    }
    speed.push_back(playerSeconds / r.wallSeconds);
  }
  out.push_back(FromValues("brontor --headless --autoplay, level 71", speed, "x", {Goal::AtLeast, 2000},
                           "player seconds per wall second, --seconds 1800, whole process", missing));
}

void AddEngineFigures(const Programs& p, std::vector<Figure>& out) {
  BenchmarkRun core(p.benchCore), physics(p.benchPhysics);
  const auto scenery = physics.Microseconds("BM_PhysicsStep"), plainScenery = physics.Microseconds("BM_PlainBulletStep");
  const auto awake = physics.Microseconds("BM_PhysicsStepWrecksAwake"), plainAwake = physics.Microseconds("BM_PlainBulletStepWrecksAwake");
  out.push_back(FromValues("physics step, wrecks as in play", awake, "us", {}, "150 moving boxes, a thrown wreck awake about as often as in play",
                           physics.Missing("BM_PhysicsStepWrecksAwake")));
  out.push_back(FromValues("  ours / fair plain Bullet", Ratios(awake, plainAwake), "", {Goal::AtMost, 0.2},
                           Format("plain Bullet, the same pairs and settings: %.1f us", Spread::Of(plainAwake).median),
                           physics.Missing("BM_PlainBulletStepWrecksAwake")));
  out.push_back(FromValues("physics step, wrecks asleep", scenery, "us", {Goal::AtMost, 25}, "the same road with nothing thrown",
                           physics.Missing("BM_PhysicsStep")));
  out.push_back(FromValues("  ours / fair plain Bullet", Ratios(scenery, plainScenery), "", {Goal::AtMost, 1},
                           Format("plain Bullet: %.1f us", Spread::Of(plainScenery).median), physics.Missing("BM_PlainBulletStep")));
  out.push_back(FromValues("core frame, 2,000 components", core.Microseconds("BM_CoreFrame"), "us", {Goal::AtMost, 50},
                           "frame steps and timed sequences", core.Missing("BM_CoreFrame")));
  out.push_back(FromValues("  allocations per core frame", core.Field("BM_CoreFrame", "allocs_per_frame"), "", {Goal::Exactly, 0}, "",
                           core.Missing("BM_CoreFrame")));
}

void AddStorageFigures(const Programs& p, std::vector<Figure>& out) {
  BenchmarkRun storage(p.benchStorage);
  out.push_back(FromValues("save codec vs BinaryFormatter", storage.Field("BM_CompareWithBinaryFormatter", "codec_times_faster"), "x",
                           {Goal::AtLeast, 20}, "three records encoded and decoded, mono's .NET, median of 3 pairs each",
                           storage.Missing("BM_CompareWithBinaryFormatter")));
  auto round = storage.Microseconds("BM_StoreAndLoadAllRecords_Disk"), calls = storage.Microseconds("BM_SystemCallsOfARound_Disk");
  out.push_back(FromValues("durable store+load vs its system calls", Ratios(round, calls), "", {Goal::AtMost, 1.5},
                           "open, write, fsync, rename, folder fsync; read back", storage.Missing("BM_StoreAndLoadAllRecords_Disk")));
}

void AddRenderFigures(const Programs& p, std::vector<Figure>& out) {
  BenchmarkRun window(p.benchRenderWindow, kTwoCoresInAWindow);
  // The level 71 drive in a window of each size; the quality's argument is its level, 3 the
  // automatic choice.
  auto frame = [&](const std::string& name, int width, int quality, Goal goal) {
    const std::string b = "BM_WindowFrame/width:" + std::to_string(width) + "/quality:" + std::to_string(quality);
    out.push_back(FromValues(name, Scaled(window.Microseconds(b), 1e-3), "ms", goal, window.Label(b), window.Missing(b)));
    return b;
  };
  const std::string automatic = frame("frame in a window, 1080 x 1920, automatic", 1080, 3, {Goal::AtMost, 16});
  out.push_back(FromValues("  draw calls", window.Field(automatic, "draw_calls"), "calls", {Goal::AtMost, 100}, "", window.Missing(automatic)));
  frame("  1080 x 1920, low", 1080, 0, {});
  frame("  1080 x 1920, medium", 1080, 1, {});
  frame("  1080 x 1920, high", 1080, 2, {});
  frame("frame in a window, 540 x 960, high", 540, 2, {Goal::AtMost, 25});
  frame("  540 x 960, low", 540, 0, {});
  frame("  540 x 960, medium", 540, 1, {});
  frame("  540 x 960, automatic", 540, 3, {});
  BenchmarkRun game(p.benchRenderGame, kTwoCores);
  const std::string busy = "BM_RenderGameSceneBusiestFrame";
  out.push_back(FromValues("draw calls, the game's busiest frame", game.Field(busy, "draw_calls_busiest"), "calls", {Goal::AtMost, 100},
                           "level 71, four lanes, storm, junction and groups", game.Missing(busy)));
}

std::vector<double> Milliseconds(const std::vector<ProcessRun>& runs) {
  std::vector<double> ms;
  for (const ProcessRun& r : runs) {
    if (r.status != 0) return {};
    ms.push_back(r.wallSeconds * 1e3);
  }
  return ms;
}

void AddProcessFigures(const Programs& p, std::vector<Figure>& out) {
  Scratch scratch;
  std::fprintf(stderr, "timing start-up\n");
  const auto headless = RepeatRun({{p.game, "--headless", "--frames", "1", "--data-dir", scratch.Path("headless")}}, kProcessRuns);
  const auto windowed = RepeatRun({{p.game, "--frames", "1", "--data-dir", scratch.Path("windowed")}, kTwoCoresInAWindow}, kProcessRuns);
  out.push_back(FromValues("start-up, headless", Milliseconds(headless), "ms", {Goal::AtMost, 50}, "whole run of one frame",
                           "the game did not run"));
  out.push_back(FromValues("start-up to the first window frame", Milliseconds(windowed), "ms", {Goal::AtMost, 100},
                           "whole run of one frame in a window, two threads", "the game did not run in a window"));

  std::fprintf(stderr, "playing level 71 in a window\n");
  std::vector<double> peaks;
  const std::vector<std::string> play = {p.game, "--autoplay", "--level", "71", "--seconds", "40", "--data-dir", scratch.Path("played")};
  for (const ProcessRun& r : RepeatRun({play, kTwoCoresInAWindow}, kRepetitions)) {
    if (r.status != 0) {
      peaks.clear();
      break;
    }
    peaks.push_back(r.peakMegabytes);
  }
  out.push_back(FromValues("peak memory playing level 71 in a window", peaks, "MB", {Goal::AtMost, 100},
                           "40 game seconds of the autopilot's drive in the game's 540 x 960 window, automatic quality, two threads, largest resident size",
                           "the game did not run in a window"));

  // A file's size does not vary from run to run: one strip is its figure.
  const std::string stripped = scratch.Path("brontor-stripped");
  ProcessRun strip = RunProcess({{"strip", "-o", stripped, p.game}});
  std::error_code error;
  const auto size = fs::file_size(stripped, error);
  std::vector<double> sizes;
  if (strip.status == 0 && !error) sizes.push_back(double(size) / (1024 * 1024));
  out.push_back(FromValues("stripped binary", sizes, "MB", {Goal::AtMost, 5}, "strip of the release build", "strip failed"));
}

}  // namespace

std::vector<Figure> MeasureAll(const Programs& programs) {
  std::vector<Figure> figures;
  AddGameFigures(programs, figures);
  AddAutoplayFigure(programs, figures);
  AddEngineFigures(programs, figures);
  AddStorageFigures(programs, figures);
  AddRenderFigures(programs, figures);
  AddProcessFigures(programs, figures);
  return figures;
}

}  // namespace brontor::bench
