// The whole game, headless, at level 71 on the four-lane road, held in play (see
// HeadlessDrive). Reports game seconds simulated per wall second; the goal is 200 or more.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/alloc_counter.h"
#include "tests/road/headless_drive.h"

namespace brontor {
namespace {

void BM_HeadlessGameLevel71FourLanes(benchmark::State& state) {
  Log::SetQuiet(true);
  test::HeadlessDrive drive(71, 3, "bench");
  std::string error;
  if (!drive.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Two minutes of play first, so the road is as full as it gets.
  while (drive.GameTime() < 120) drive.Frame();
  const double gameStart = drive.GameTime();
  const size_t allocsStart = bench::AllocationCount();
  size_t frames = 0;
  for (auto _ : state) {
    drive.Frame();
    ++frames;
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(drive.GameTime() - gameStart, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocsStart) / static_cast<double>(std::max<size_t>(frames, 1));
  state.counters["objects_peak"] = static_cast<double>(drive.Peak());
  state.counters["objects_final"] = static_cast<double>(drive.GetEngine().LiveObjectCount());
  state.counters["restarts"] = drive.Restarts();
}
BENCHMARK(BM_HeadlessGameLevel71FourLanes)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace brontor
