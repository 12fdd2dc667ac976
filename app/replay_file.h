#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brontor {

// What a recording promises at its last frame: the run as it stood when the recording ended.
struct ReplaySummary {
  float score = 0;
  int32_t coins = 0;
  int32_t diamonds = 0;
  float fuel = 0;
  int32_t level = 0;
  uint64_t frames = 0;
  bool operator==(const ReplaySummary&) const = default;
};
// "score 1050, coins 230, diamonds 3, fuel 42.5, level 2, 1731 frames"
std::string Describe(const ReplaySummary& summary);

// A file of the data folder as the launch found it.
struct StartFile {
  std::string name;
  bool present = false;
  std::vector<uint8_t> bytes;
};

// One launch of the game, as much of it as makes it play the same again: the build, what was
// set at launch, the data folder it started from, and everything that reached its frames from
// outside. A recording ends with a run (the last one kept, the best one) or with the launch.
struct Recording {
  std::string build;
  // The command line's part in play.
  std::optional<uint32_t> seed;
  std::string ads = "ready";
  std::optional<int32_t> level;
  int32_t screenWidth = 1080;
  int32_t screenHeight = 1920;
  float frameTime = 1.0f / 30.0f;
  // Whether a run of the player's was kept when the launch began (the start screen offers it).
  bool hadLastRun = false;
  std::vector<StartFile> files;
  // The frame count when the scene of the run it ends with was loaded: watching starts there.
  uint64_t featuredFrom = 0;
  ReplaySummary end;
  // The frames (platform/input's frame stream), the wall clock's readings, and one check byte
  // per frame.
  std::vector<uint8_t> frames;
  std::vector<uint8_t> clock;
  std::vector<uint8_t> checks;
};

// This build, as recordings name it: the version and the kind of machine, whose floating point
// the play depends on. A recording made by another build is refused, never played.
std::string BuildIdentity();

// One reading of the wall clock: the frame count when it was read, and the date's 64 bits.
struct ClockReading {
  uint64_t frame = 0;
  uint64_t value = 0;
};
void AppendClockReading(std::vector<uint8_t>& stream, ClockReading previous, ClockReading reading);
bool ReadClockReadings(std::span<const uint8_t> stream, std::vector<ClockReading>& out);

std::vector<uint8_t> EncodeRecording(const Recording& recording);
// Checks the whole file before anything of it is used: false, with one line saying why, for a
// file that is not a recording, is damaged anywhere, or comes from another build.
bool DecodeRecording(std::span<const uint8_t> bytes, Recording& recording, std::string& error);
bool ReadRecordingFile(const std::string& path, Recording& recording, std::string& error);
// Only the summary, for comparing a run with the best one kept.
bool ReadRecordingSummary(const std::string& path, ReplaySummary& summary);

}  // namespace brontor
