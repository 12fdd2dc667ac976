#include "bench/report/figures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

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

namespace {

// The small machine the frame and memory goals are set for: Mesa's rasteriser on two threads,
// drawing offscreen or, as a player sees it, in a window on the report's own X display (which
// draws in software whatever the machine has; said so, the game knows it too).
const std::vector<std::string> kTwoCores = {"LP_NUM_THREADS=2", "SDL_VIDEODRIVER=offscreen"};
const std::vector<std::string> kTwoCoresInAWindow = {"LP_NUM_THREADS=2", "LIBGL_ALWAYS_SOFTWARE=1"};
constexpr int kProcessRuns = 9;
constexpr int kPlayedRuns = 5;

Figure FromValue(std::string name, std::optional<double> value, std::string unit, Goal goal, std::string note,
                 const std::string& missing) {
  Figure f{std::move(name), value ? *value : NAN, std::move(unit), goal, std::move(note)};
  if (!value) f.note = missing;
  return f;
}

std::optional<double> Scaled(std::optional<double> v, double k) { return v ? std::optional<double>(*v * k) : std::nullopt; }

std::optional<double> Ratio(std::optional<double> a, std::optional<double> b) {
  return a && b && *b > 0 ? std::optional<double>(*a / *b) : std::nullopt;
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

void AddEngineFigures(const Programs& p, std::vector<Figure>& out) {
  BenchmarkRun core(p.benchCore), physics(p.benchPhysics), game(p.benchGame);
  out.push_back(FromValue("headless game, level 71, four lanes", game.Field("BM_HeadlessGameLevel71FourLanes", "game_s_per_wall_s"),
                          "x", {Goal::AtLeast, 1500}, "game seconds per wall second", game.Missing("BM_HeadlessGameLevel71FourLanes")));
  auto ours = physics.Microseconds("BM_PhysicsStep"), plain = physics.Microseconds("BM_PlainBulletStep");
  out.push_back(FromValue("physics step, benchmark road", ours, "us", {Goal::AtMost, 25}, "150 moving boxes, 10 wrecks",
                          physics.Missing("BM_PhysicsStep")));
  char note[96];
  std::snprintf(note, sizeof note, "plain Bullet on the same road: %.1f us", plain.value_or(NAN));
  out.push_back(FromValue("  ours / plain Bullet", Ratio(ours, plain), "", {Goal::AtMost, 1}, note, physics.Missing("BM_PlainBulletStep")));
  out.push_back(FromValue("core frame, 2,000 components", core.Microseconds("BM_CoreFrame"), "us", {Goal::AtMost, 50},
                          "frame steps and timed sequences", core.Missing("BM_CoreFrame")));
  out.push_back(FromValue("  allocations per core frame", core.Field("BM_CoreFrame", "allocs_per_frame"), "", {Goal::Exactly, 0}, "",
                          core.Missing("BM_CoreFrame")));
  out.push_back(FromValue("scene reload", Scaled(game.Microseconds("BM_SceneReload"), 1e-3), "ms", {Goal::AtMost, 2},
                          "the game scene rebuilt at level 71", game.Missing("BM_SceneReload")));
  const std::string windowed = "BM_ReplayOfFiveMinutes/1", fixed = "BM_ReplayOfFiveMinutes/0";
  out.push_back(FromValue("replay of five minutes of play", game.Field(windowed, "replay_kb"), "KB", {Goal::AtMost, 50},
                          "level 71 by the autopilot, a window's frame times", game.Missing(windowed)));
  out.push_back(FromValue("  at fixed frame times", game.Field(fixed, "replay_kb"), "KB", {}, "as headless runs step",
                          game.Missing(fixed)));
  out.push_back(FromValue("  recording, per frame", game.Microseconds("BM_RecorderPerFrame"), "us", {Goal::AtMost, 1},
                          "the recorder's part of a frame at level 71", game.Missing("BM_RecorderPerFrame")));
}

void AddStorageFigures(const Programs& p, std::vector<Figure>& out) {
  BenchmarkRun storage(p.benchStorage);
  out.push_back(FromValue("save codec vs BinaryFormatter", storage.Field("BM_CompareWithBinaryFormatter", "codec_times_faster"), "x",
                          {Goal::AtLeast, 20}, "three records encoded and decoded, mono's .NET, median of 3 pairs", storage.Missing("BM_CompareWithBinaryFormatter")));
  auto round = storage.Microseconds("BM_StoreAndLoadAllRecords_Disk"), calls = storage.Microseconds("BM_SystemCallsOfARound_Disk");
  out.push_back(FromValue("durable store+load vs its system calls", Ratio(round, calls), "", {Goal::AtMost, 1.5},
                          "open, write, fsync, rename, folder fsync; read back", storage.Missing("BM_StoreAndLoadAllRecords_Disk")));
}

// Of repeated measurements, the median with the least and the most beside it.
Figure FromRepeats(std::string name, std::vector<double> values, std::string unit, Goal goal, std::string note,
                   const std::string& missing) {
  if (values.empty()) return FromValue(std::move(name), std::nullopt, std::move(unit), goal, std::move(note), missing);
  std::sort(values.begin(), values.end());
  Figure f = FromValue(std::move(name), values[values.size() / 2], std::move(unit), goal, std::move(note), missing);
  f.min = values.front();
  f.max = values.back();
  return f;
}

void AddRenderFigures(const Programs& p, std::vector<Figure>& out) {
  BenchmarkRun window(p.benchRenderWindow, kTwoCoresInAWindow);
  // The level 71 drive in a window of each size; the quality's argument is its level, 3 the
  // automatic choice.
  auto frame = [&](const std::string& name, int width, int quality, Goal goal) {
    const std::string b = "BM_WindowFrame/width:" + std::to_string(width) + "/quality:" + std::to_string(quality);
    Figure f = FromValue(name, window.AggregateMilliseconds(b, "median"), "ms", goal, window.Label(b), window.Missing(b));
    f.min = window.AggregateMilliseconds(b, "min").value_or(NAN);
    f.max = window.AggregateMilliseconds(b, "max").value_or(NAN);
    out.push_back(f);
    return b;
  };
  const std::string automatic = frame("frame in a window, 1080 x 1920, automatic", 1080, 3, {Goal::AtMost, 16});
  out.push_back(FromValue("  draw calls", window.Aggregate(automatic, "median", "draw_calls"), "", {Goal::AtMost, 100}, "",
                          window.Missing(automatic)));
  frame("  1080 x 1920, low", 1080, 0, {});
  frame("  1080 x 1920, medium", 1080, 1, {});
  frame("  1080 x 1920, high", 1080, 2, {});
  frame("frame in a window, 540 x 960, high", 540, 2, {Goal::AtMost, 25});
  frame("  540 x 960, low", 540, 0, {});
  frame("  540 x 960, medium", 540, 1, {});
  frame("  540 x 960, automatic", 540, 3, {});
  BenchmarkRun game(p.benchRenderGame, kTwoCores);
  const std::string busy = "BM_RenderGameSceneBusiestFrame";
  out.push_back(FromValue("draw calls, the game's busiest frame", game.Field(busy, "draw_calls_busiest"), "", {Goal::AtMost, 100},
                          "level 71, four lanes, storm, junction and groups", game.Missing(busy)));
}

void AddProcessFigures(const Programs& p, std::vector<Figure>& out) {
  Scratch scratch;
  std::fprintf(stderr, "timing start-up\n");
  ProcessRun headless = MedianRun({{p.game, "--headless", "--frames", "1", "--data-dir", scratch.Path("headless")}}, kProcessRuns);
  auto ms = [](const ProcessRun& r) { return r.status == 0 ? std::optional<double>(r.wallSeconds * 1e3) : std::nullopt; };
  out.push_back(FromValue("start-up, headless", ms(headless), "ms", {Goal::AtMost, 50}, "whole run of one frame, median of 9",
                          "the game did not run"));
  // Every run counts or none does: a failed run is no figure.
  auto each = [](const std::vector<ProcessRun>& runs, double ProcessRun::*field, double scale) {
    std::vector<double> values;
    for (const ProcessRun& r : runs) {
      if (r.status != 0) return std::vector<double>();
      values.push_back(r.*field * scale);
    }
    return values;
  };
  const std::vector<ProcessRun> windowed =
      RepeatedRuns({{p.game, "--frames", "1", "--data-dir", scratch.Path("windowed")}, kTwoCoresInAWindow}, kProcessRuns);
  out.push_back(FromRepeats("start-up to the first window frame", each(windowed, &ProcessRun::wallSeconds, 1e3), "ms", {Goal::AtMost, 100},
                            "whole run of one frame in a window, two threads, 9 runs", "the game did not run in a window"));

  std::fprintf(stderr, "playing level 71 in a window\n");
  const std::vector<std::string> play = {p.game, "--autoplay", "--level", "71", "--seconds", "40", "--data-dir", scratch.Path("played")};
  const std::vector<ProcessRun> played = RepeatedRuns({play, kTwoCoresInAWindow}, kPlayedRuns);
  out.push_back(FromRepeats("peak memory playing level 71 in a window", each(played, &ProcessRun::peakMegabytes, 1), "MB", {Goal::AtMost, 100},
                            "40 game seconds of the autopilot's drive, automatic quality, two threads, largest resident size, 5 runs",
                            "the game did not run in a window"));

  const std::string stripped = scratch.Path("brontor-stripped");
  ProcessRun strip = RunProcess({{"strip", "-o", stripped, p.game}});
  std::error_code error;
  const auto size = fs::file_size(stripped, error);
  out.push_back(FromValue("stripped binary", strip.status == 0 && !error ? std::optional<double>(double(size) / (1024 * 1024)) : std::nullopt,
                          "MB", {Goal::AtMost, 5}, "strip of the release build", "strip failed"));
}

}  // namespace

std::vector<Figure> MeasureAll(const Programs& programs) {
  std::vector<Figure> figures;
  AddEngineFigures(programs, figures);
  AddStorageFigures(programs, figures);
  AddRenderFigures(programs, figures);
  AddProcessFigures(programs, figures);
  return figures;
}

}  // namespace brontor::bench
