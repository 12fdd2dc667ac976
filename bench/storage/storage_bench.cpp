// Storing and loading the three save records, against .NET's BinaryFormatter on mono doing the
// same (the reference tool's bench mode, run once after the benchmarks). Goal: 20 times faster.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/alloc_counter.h"
#include "game/state/global_variables.h"
#include "platform/storage/data_folder.h"

namespace brontor {
namespace {

using G = GlobalVariables;

// Rounds for the head-to-head timing with mono.
constexpr int kCompareRounds = 2000;

std::string MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brontor-bench-storage-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

void Round() {
  G::Save();
  G::Save2();
  G::Save3();
  benchmark::DoNotOptimize(G::Load());
  benchmark::DoNotOptimize(G::Load2());
  benchmark::DoNotOptimize(G::Load3());
}

void BM_StoreAndLoadAllRecords(benchmark::State& state) {
  const std::string folder = MakeFolder();
  DataFolder::Set(folder);
  G::ResetToInitialValues();
  Round();
  const size_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) Round();
  state.counters["allocs/round"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreAndLoadAllRecords)->Unit(benchmark::kMicrosecond);

double OurNanosecondsPerRound(const std::string& folder) {
  DataFolder::Set(folder);
  G::ResetToInitialValues();
  for (int i = 0; i < kCompareRounds / 10; ++i) Round();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCompareRounds; ++i) Round();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / kCompareRounds;
}

void CompareWithBinaryFormatter() {
#if defined(BRONTOR_MONO) && defined(BRONTOR_REFERENCE_TOOL)
  const std::string folder = MakeFolder();
  const std::string command = std::string(BRONTOR_MONO) + " " + BRONTOR_REFERENCE_TOOL + " bench " + folder + " " +
                              std::to_string(kCompareRounds);
  FILE* pipe = ::popen(command.c_str(), "r");
  double theirs = 0;
  const bool read = pipe != nullptr && std::fscanf(pipe, "%lf", &theirs) == 1;
  if (pipe != nullptr) ::pclose(pipe);
  const double ours = OurNanosecondsPerRound(folder);
  std::filesystem::remove_all(folder);
  if (!read || theirs <= 0) {
    std::printf("BinaryFormatter comparison failed: no timing from %s\n", command.c_str());
    return;
  }
  std::printf("store+load of all three records, per round: ours %.1f us, BinaryFormatter (mono) %.1f us, "
              "ours is %.1fx faster (goal 20x)\n",
              ours / 1000, theirs / 1000, theirs / ours);
#else
  std::printf("BinaryFormatter comparison skipped: mcs or mono was not found when the build was configured\n");
#endif
}

}  // namespace
}  // namespace brontor

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  brontor::CompareWithBinaryFormatter();
  return 0;
}
