// The road at its busiest: level 71 on the four-lane road, a car driving through it at the
// slowest player speed at the play time scale, with the physics world delivering contacts.
// Reports game seconds simulated per wall second and the live object count.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/alloc_counter.h"
#include "platform/core/log.h"
#include "tests/road/road_drive.h"

namespace brontor {
namespace {

void BM_RoadDriveLevel71FourLanes(benchmark::State& state) {
  Log::SetQuiet(true);
  test::RoadDrive drive(71, 4, 71);
  Engine& engine = drive.engine;
  // Two minutes of play first, so the road is as full as it gets.
  while (engine.time.time < 120) drive.Frame();

  const double gameStart = engine.time.time;
  const size_t allocsStart = bench::AllocationCount();
  size_t frames = 0, peak = 0;
  for (auto _ : state) {
    drive.Frame();
    ++frames;
    peak = std::max(peak, engine.LiveObjectCount());
  }
  const double gameSeconds = engine.time.time - gameStart;
  // Wall time per frame is the benchmark's own figure; game time per frame is fixed, so the
  // speed-up is game seconds per iteration over the reported time.
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocsStart) / static_cast<double>(std::max<size_t>(frames, 1));
  state.counters["objects_peak"] = static_cast<double>(peak);
  state.counters["objects_final"] = static_cast<double>(engine.LiveObjectCount());
}
BENCHMARK(BM_RoadDriveLevel71FourLanes)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace brontor

