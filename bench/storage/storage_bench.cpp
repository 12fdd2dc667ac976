// Storing and loading the three save records, against .NET's BinaryFormatter on mono doing the
// same (the reference tool's bench mode). Goal: 20 times faster. And a durable round against the
// bare system calls it must make: goal within 1.5 times.
//
// Our stores flush each file to the device before renaming it into place, which BinaryFormatter's
// plain File.Create does not; on a disk that flush is most of the cost. The head-to-head runs in
// a memory file system (/dev/shm) where the flush is free, so it compares the work both do.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "game/state/global_variables.h"
#include "game/state/save_records.h"
#include "platform/storage/data_folder.h"

namespace brontor {
namespace {

using G = GlobalVariables;

// Rounds for the head-to-head timings with mono, with files and in memory. Ours runs about 25
// times as many codec rounds as mono's, so that both sides are timed over the same few seconds
// and see the same share of whatever else the machine is doing.
constexpr int kCompareRounds = 3000;
constexpr int kCompareCodecRounds = 30000;
constexpr int kOurCompareCodecRounds = 25 * kCompareCodecRounds;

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

// The head-to-head with BinaryFormatter as counters: how many times faster ours is, with files
// in memory and for the codec alone. Each side is timed in turn, three times over, and the
// median of the three ratios is kept: ours runs in a tenth of a second, so one burst of other
// work on a shared machine would otherwise swing the figure by a third.
void BM_CompareWithBinaryFormatter(benchmark::State& state) {
#if defined(BRONTOR_MONO) && defined(BRONTOR_REFERENCE_TOOL)
  constexpr int kPairs = 3;
  std::vector<double> files, codec, theirCodecUs, ourCodecUs;
  for (auto _ : state) {
    for (int pair = 0; pair < kPairs; ++pair) {
      const std::string folder = MakeFolder(MemoryParent());
      const double theirFiles = MonoNanosecondsPerRound("bench " + folder + " " + std::to_string(kCompareRounds));
      DataFolder::Set(folder);
      G::ResetToInitialValues();
      const double ourFiles = NanosecondsPerRound(kCompareRounds, Round);
      std::filesystem::remove_all(folder);
      const double theirCodec = MonoNanosecondsPerRound("bench-codec " + std::to_string(kCompareCodecRounds));
      std::vector<uint8_t> buffer;
      const double ourCodec = NanosecondsPerRound(kOurCompareCodecRounds, [&buffer] { CodecRound(buffer); });
      if (theirFiles <= 0 || theirCodec <= 0) {
        state.SkipWithError("BinaryFormatter timing failed");
        return;
      }
      files.push_back(theirFiles / ourFiles);
      codec.push_back(theirCodec / ourCodec);
      theirCodecUs.push_back(theirCodec / 1000);
      ourCodecUs.push_back(ourCodec / 1000);
    }
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  state.counters["files_times_faster"] = median(files);
  state.counters["codec_times_faster"] = median(codec);
  state.counters["binaryformatter_codec_us"] = median(theirCodecUs);
  state.counters["ours_codec_us"] = median(ourCodecUs);
#else
  for (auto _ : state) {
  }
  state.SkipWithError("mcs or mono was not found when the build was configured");
#endif
}
BENCHMARK(BM_CompareWithBinaryFormatter)->Iterations(1)->Unit(benchmark::kMillisecond);

// The least a durable store and load of the three records can cost: the same bytes through the
// same system calls (open, write, fsync, close, rename, the folder's fsync; open, fstat, read,
// close), no codec.
void BM_SystemCallsOfARound_Disk(benchmark::State& state) {
  std::vector<std::vector<uint8_t>> records(3);
  G::ResetToInitialValues();
  Encode(PlayerDataFromGlobals(), records[0]);
  Encode(PlayerData2FromGlobals(), records[1]);
  Encode(PlayerData3FromGlobals(), records[2]);
  const std::string folder = MakeFolder(std::filesystem::temp_directory_path());
  std::vector<uint8_t> in(4096);
  auto once = [&] {
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string path = folder + "/record" + std::to_string(i), temporary = path + ".tmp";
      int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      benchmark::DoNotOptimize(::write(fd, records[i].data(), records[i].size()));
      ::fsync(fd);
      ::close(fd);
      std::rename(temporary.c_str(), path.c_str());
      const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::fsync(dir);
      ::close(dir);
    }
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string path = folder + "/record" + std::to_string(i);
      int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      struct stat info {};
      ::fstat(fd, &info);
      benchmark::DoNotOptimize(::read(fd, in.data(), std::min<size_t>(in.size(), size_t(info.st_size))));
      ::close(fd);
    }
  };
  once();
  for (auto _ : state) once();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SystemCallsOfARound_Disk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brontor

BENCHMARK_MAIN();
