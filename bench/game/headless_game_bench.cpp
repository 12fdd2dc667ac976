// The whole game, headless, at level 71 on the four-lane road, the car driven by the autopilot
// as a player drives it (see HeadlessDrive). Only the game's own frames of the car in play are
// timed: the autopilot's choices, an explosion, a continue's ad and its 3-2-1 are played through
// untimed. Reports player seconds (the frame time a player sees pass) per wall second, and game
// seconds per wall second beside them: while the car is driven, game time runs at twice a
// player's.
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
  const int smashesStart = drive.Smashes(), fuelStart = drive.FuelCans(), restartsStart = drive.Restarts();
  const float frameSeconds = drive.Host().GetOptions().frameTime;
  double wall = 0, gameSeconds = 0;
  size_t frames = 0, allocs = 0;
  for (auto _ : state) {
    while (!drive.InPlay()) drive.Frame();
    const double gameBefore = drive.GameTime();
    const size_t allocsBefore = bench::AllocationCount();
    const double seconds = drive.Frame();
    allocs += bench::AllocationCount() - allocsBefore;
    gameSeconds += drive.GameTime() - gameBefore;
    wall += seconds;
    ++frames;
    state.SetIterationTime(seconds);
  }
  const double playerSeconds = static_cast<double>(frames) * frameSeconds;
  state.counters["player_s_per_wall_s"] = playerSeconds / std::max(wall, 1e-9);
  state.counters["game_s_per_wall_s"] = gameSeconds / std::max(wall, 1e-9);
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(std::max<size_t>(frames, 1));
  // What the car did while timed, per minute of game time: it drove, scored and refuelled.
  const double minutes = std::max(gameSeconds / 60, 1e-9);
  state.counters["smashes_per_game_min"] = (drive.Smashes() - smashesStart) / minutes;
  state.counters["fuel_cans_per_game_min"] = (drive.FuelCans() - fuelStart) / minutes;
  state.counters["explosions"] = drive.Restarts() - restartsStart;
  state.counters["objects_peak"] = static_cast<double>(drive.Peak());
  state.counters["objects_final"] = static_cast<double>(drive.GetEngine().LiveObjectCount());
}
BENCHMARK(BM_HeadlessGameLevel71FourLanes)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0)->Repetitions(5);

}  // namespace
}  // namespace brontor
