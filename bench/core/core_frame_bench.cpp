// One frame of the engine core with 2,000 objects, each with a frame step and a running
// timed sequence. Reports allocations per frame alongside the time.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

class Spinner : public ComponentT<Spinner> {
 public:
  float angle = 0;
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  void Update() override { angle += 90.0f * GetEngine().time.deltaTime; }
  Routine Tick() {
    for (;;) {
      ++ticks;
      co_await WaitForSeconds(0.05f);
    }
  }
};

void BM_CoreFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  engine.time.timeScale = 2;
  engine.SetSceneBuilder([](Engine& e) {
    for (int i = 0; i < 2000; ++i) e.CreateObject("o")->AddComponent<Spinner>();
  });
  engine.LoadSceneNow();
  for (int i = 0; i < 60; ++i) engine.RunFrame(1.0f / 30);  // warm up pools and vectors
  size_t before = bench::AllocationCount();
  size_t frames = 0;
  for (auto _ : state) {
    engine.RunFrame(1.0f / 30);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
  state.counters["objects"] = static_cast<double>(engine.LiveObjectCount());
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brontor

BENCHMARK_MAIN();
