// The game scene rebuilt as at every level and restart: the whole scene torn down and built
// again at level 71, the road and its traffic with it. Goal: 2 ms or less.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_host.h"
#include "game/state/global_variables.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

void BM_SceneReload(benchmark::State& state) {
  Log::SetQuiet(true);
  const auto dir = std::filesystem::temp_directory_path() / "brontor_bench_reload";
  std::filesystem::remove_all(dir);
  GlobalVariables::ResetToInitialValues();
  GlobalVariables::firstRun = false;
  Options options;
  options.headless = true;
  options.seed = 1;
  options.level = 71;
  options.dataDir = dir.string();
  {
    GameHost host(options);
    std::string error;
    if (!host.Start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (int i = 0; i < 30; ++i) host.Frame();
    for (auto _ : state) host.GetEngine().LoadSceneNow();
    state.counters["objects"] = static_cast<double>(host.GetEngine().LiveObjectCount());
  }
  std::filesystem::remove_all(dir);
  GlobalVariables::ResetToInitialValues();
}
BENCHMARK(BM_SceneReload)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brontor
