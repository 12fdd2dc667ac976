// Storing and loading the three save records, against .NET's BinaryFormatter on mono doing the
// same (the reference tool's bench mode, run once after the benchmarks). Goal: 20 times faster.
//
// Our stores flush each file to the device before renaming it into place, which BinaryFormatter's
// plain File.Create does not; on a disk that flush is most of the cost. The head-to-head runs in
// a memory file system (/dev/shm) where the flush is free, so it compares the work both do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/alloc_counter.h"
#include "game/state/global_variables.h"
#include "game/state/save_records.h"
#include "platform/storage/data_folder.h"

namespace brontor {
namespace {

using G = GlobalVariables;

// Rounds for the head-to-head timings with mono, with files and in memory.
constexpr int kCompareRounds = 3000;
constexpr int kCompareCodecRounds = 30000;

std::string MakeFolder(const std::filesystem::path& parent) {
  std::string pattern = (parent / "brontor-bench-storage-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

std::filesystem::path MemoryParent() {
  std::error_code error;
  return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
}

void Round() {
  G::Save();
  G::Save2();
  G::Save3();
  benchmark::DoNotOptimize(G::Load());
  benchmark::DoNotOptimize(G::Load2());
  benchmark::DoNotOptimize(G::Load3());
}

void StoreAndLoad(benchmark::State& state, const std::filesystem::path& parent) {
  const std::string folder = MakeFolder(parent);
  DataFolder::Set(folder);
  G::ResetToInitialValues();
  Round();
  const size_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) Round();
  state.counters["allocs/round"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
  std::filesystem::remove_all(folder);
}

void BM_StoreAndLoadAllRecords_Memory(benchmark::State& state) { StoreAndLoad(state, MemoryParent()); }
void BM_StoreAndLoadAllRecords_Disk(benchmark::State& state) {
  StoreAndLoad(state, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_StoreAndLoadAllRecords_Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreAndLoadAllRecords_Disk)->Unit(benchmark::kMicrosecond);

// The codec alone, as the game's stores and loads run it, without the files.
void CodecRound(std::vector<uint8_t>& buffer) {
  std::string error;
  PlayerData d;
  PlayerData2 d2;
  PlayerData3 d3;
  Encode(PlayerDataFromGlobals(), buffer);
  benchmark::DoNotOptimize(Decode(buffer, d, error));
  Encode(PlayerData2FromGlobals(), buffer);
  benchmark::DoNotOptimize(Decode(buffer, d2, error));
  Encode(PlayerData3FromGlobals(), buffer);
  benchmark::DoNotOptimize(Decode(buffer, d3, error));
}

void BM_EncodeDecodeAllRecords(benchmark::State& state) {
  G::ResetToInitialValues();
  std::vector<uint8_t> buffer;
  CodecRound(buffer);
  const size_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) CodecRound(buffer);
  state.counters["allocs/round"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EncodeDecodeAllRecords)->Unit(benchmark::kMicrosecond);

template <class Step>
double NanosecondsPerRound(int rounds, Step step) {
  for (int i = 0; i < rounds / 10; ++i) step();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) step();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / rounds;
}

// Runs the reference tool and reads the nanoseconds per round it prints; 0 on failure.
double MonoNanosecondsPerRound(const std::string& arguments) {
#if defined(BRONTOR_MONO) && defined(BRONTOR_REFERENCE_TOOL)
  const std::string command = std::string(BRONTOR_MONO) + " " + BRONTOR_REFERENCE_TOOL + " " + arguments;
  FILE* pipe = ::popen(command.c_str(), "r");
  double ns = 0;
  if (pipe == nullptr) return 0;
  if (std::fscanf(pipe, "%lf", &ns) != 1) ns = 0;
  ::pclose(pipe);
  return ns;
#else
  return 0;
#endif
}

void Report(const char* what, double ours, double theirs) {
  if (theirs <= 0) {
    std::printf("%s: BinaryFormatter timing failed\n", what);
    return;
  }
  std::printf("%s, per round: ours %.2f us, BinaryFormatter (mono) %.2f us; ours is %.1fx faster (goal 20x)\n", what,
              ours / 1000, theirs / 1000, theirs / ours);
}

void CompareWithBinaryFormatter() {
#if defined(BRONTOR_MONO) && defined(BRONTOR_REFERENCE_TOOL)
  const std::string folder = MakeFolder(MemoryParent());
  const double theirFiles = MonoNanosecondsPerRound("bench " + folder + " " + std::to_string(kCompareRounds));
  DataFolder::Set(folder);
  G::ResetToInitialValues();
  const double ourFiles = NanosecondsPerRound(kCompareRounds, Round);
  std::filesystem::remove_all(folder);
  const std::string where = "store+load of all three records in " + MemoryParent().string();
  Report(where.c_str(), ourFiles, theirFiles);

  const double theirCodec = MonoNanosecondsPerRound("bench-codec " + std::to_string(kCompareCodecRounds));
  std::vector<uint8_t> buffer;
  const double ourCodec = NanosecondsPerRound(kCompareCodecRounds, [&buffer] { CodecRound(buffer); });
  Report("encode+decode of all three records in memory", ourCodec, theirCodec);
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
