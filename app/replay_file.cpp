#include "app/replay_file.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/input/input_recording.h"
#include "platform/storage/byte_stream.h"

namespace brontor {
namespace {

constexpr char kMagic[8] = {'B', 'R', 'O', 'N', 'T', 'O', 'R', 'R'};
constexpr uint16_t kFormat = 1;
constexpr size_t kCrcBytes = 4;
// Far beyond the longest launch a recording keeps; anything larger is not one of ours.
constexpr size_t kMaxFileBytes = size_t{64} << 20;
constexpr size_t kMaxText = 1024;
constexpr size_t kMaxStartFile = size_t{1} << 20;

// The files of the data folder that play reads; nothing else is ever written back.
constexpr const char* kStartFileNames[] = {"playerInfo.dat", "playerInfo2.dat", "playerInfo3.dat", "preferences.json",
                                          "settings.json"};

bool KnownStartFile(const std::string& name) {
  for (const char* known : kStartFileNames)
    if (name == known) return true;
  return false;
}

std::string Number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

void PutBlob(ByteWriter& out, const std::vector<uint8_t>& bytes) {
  out.Varint(bytes.size());
  out.Bytes(bytes);
}

std::vector<uint8_t> GetBlob(ByteReader& in, size_t max) {
  const uint64_t size = in.Varint();
  if (size > max) {
    in.Fail();
    return {};
  }
  std::span<const uint8_t> b = in.Bytes(static_cast<size_t>(size));
  return {b.begin(), b.end()};
}

void PutSummary(ByteWriter& out, const ReplaySummary& s) {
  out.Float(s.score);
  out.Signed(s.coins);
  out.Signed(s.diamonds);
  out.Float(s.fuel);
  out.Signed(s.level);
  out.Varint(s.frames);
}

int32_t GetInt32(ByteReader& in) {
  const int64_t v = in.Signed();
  if (v < INT32_MIN || v > INT32_MAX) in.Fail();
  return static_cast<int32_t>(v);
}

ReplaySummary GetSummary(ByteReader& in) {
  ReplaySummary s;
  s.score = in.Float();
  s.coins = GetInt32(in);
  s.diamonds = GetInt32(in);
  s.fuel = in.Float();
  s.level = GetInt32(in);
  s.frames = in.Varint();
  return s;
}

// The part every check needs first: the head, and whether the bytes are whole.
bool CheckEnvelope(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < sizeof kMagic + 2 + kCrcBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    error = "it is not a Brontor replay";
    return false;
  }
  const std::span<const uint8_t> body = bytes.first(bytes.size() - kCrcBytes);
  ByteReader tail(bytes.last(kCrcBytes));
  if (Crc32(body) != tail.U32()) {
    error = "it is damaged (its checksum does not match)";
    return false;
  }
  return true;
}

}  // namespace

std::string Describe(const ReplaySummary& s) {
  return "score " + Number(s.score) + ", coins " + std::to_string(s.coins) + ", diamonds " + std::to_string(s.diamonds) +
         ", fuel " + Number(s.fuel) + ", level " + std::to_string(s.level) + ", " + std::to_string(s.frames) + " frames";
}

std::string BuildIdentity() {
#if defined(__EMSCRIPTEN__)
  const char* system = "web";
#elif defined(__ANDROID__)
  const char* system = "android";
#elif defined(__linux__)
  const char* system = "linux";
#else
  const char* system = "other";
#endif
#if defined(__x86_64__)
  const char* machine = "x86_64";
#elif defined(__aarch64__)
  const char* machine = "arm64";
#elif defined(__wasm32__)
  const char* machine = "wasm32";
#else
  const char* machine = "other";
#endif
  return std::string("brontor ") + BRONTOR_VERSION + " (" + system + "-" + machine + ")";
}

void AppendClockReading(std::vector<uint8_t>& stream, ClockReading previous, ClockReading reading) {
  ByteWriter out;
  out.Varint(reading.frame - previous.frame);
  out.Signed(static_cast<int64_t>(reading.value - previous.value));
  stream.insert(stream.end(), out.Data().begin(), out.Data().end());
}

bool ReadClockReadings(std::span<const uint8_t> stream, std::vector<ClockReading>& out) {
  ByteReader in(stream);
  ClockReading last;
  out.clear();
  while (in.Ok() && !in.AtEnd()) {
    const uint64_t frames = in.Varint();
    const int64_t change = in.Signed();
    last.frame += frames;
    last.value += static_cast<uint64_t>(change);
    out.push_back(last);
  }
  return in.Ok();
}

std::vector<uint8_t> EncodeRecording(const Recording& r) {
  ByteWriter out;
  out.Bytes({reinterpret_cast<const uint8_t*>(kMagic), sizeof kMagic});
  out.Byte(static_cast<uint8_t>(kFormat & 0xff));
  out.Byte(static_cast<uint8_t>(kFormat >> 8));
  out.String(r.build);
  out.Byte(static_cast<uint8_t>((r.seed ? 1 : 0) | (r.level ? 2 : 0) | (r.hadLastRun ? 4 : 0)));
  if (r.seed) out.U32(*r.seed);
  if (r.level) out.Signed(*r.level);
  out.String(r.ads);
  out.Signed(r.screenWidth);
  out.Signed(r.screenHeight);
  out.Float(r.frameTime);
  out.Varint(r.files.size());
  for (const StartFile& f : r.files) {
    out.String(f.name);
    out.Byte(f.present ? 1 : 0);
    if (f.present) PutBlob(out, f.bytes);
  }
  out.Varint(r.featuredFrom);
  PutSummary(out, r.end);
  PutBlob(out, r.frames);
  PutBlob(out, r.clock);
  PutBlob(out, r.checks);
  out.U32(Crc32(out.Data()));
  return std::move(out.Data());
}

bool DecodeRecording(std::span<const uint8_t> bytes, Recording& r, std::string& error) {
  if (!CheckEnvelope(bytes, error)) return false;
  ByteReader in(bytes.subspan(sizeof kMagic, bytes.size() - sizeof kMagic - kCrcBytes));
  const uint16_t format = static_cast<uint16_t>(in.Byte() | (in.Byte() << 8));
  if (format != kFormat) {
    error = "it is a replay of another format (" + std::to_string(format) + "; this build reads " + std::to_string(kFormat) + ")";
    return false;
  }
  r = Recording{};
  r.build = in.String(kMaxText);
  if (in.Ok() && r.build != BuildIdentity()) {
    error = "it was recorded by " + r.build + "; this is " + BuildIdentity();
    return false;
  }
  const uint8_t flags = in.Byte();
  if (flags & ~7) in.Fail();
  if (flags & 1) r.seed = in.U32();
  if (flags & 2) r.level = GetInt32(in);
  r.hadLastRun = flags & 4;
  r.ads = in.String(kMaxText);
  r.screenWidth = GetInt32(in);
  r.screenHeight = GetInt32(in);
  r.frameTime = in.Float();
  const uint64_t fileCount = in.Varint();
  if (fileCount > std::size(kStartFileNames)) in.Fail();
  for (uint64_t i = 0; in.Ok() && i < fileCount; ++i) {
    StartFile f;
    f.name = in.String(kMaxText);
    const uint8_t present = in.Byte();
    if (present > 1 || !KnownStartFile(f.name)) in.Fail();
    f.present = present == 1;
    if (f.present) f.bytes = GetBlob(in, kMaxStartFile);
    r.files.push_back(std::move(f));
  }
  r.featuredFrom = in.Varint();
  r.end = GetSummary(in);
  r.frames = GetBlob(in, kMaxFileBytes);
  r.clock = GetBlob(in, kMaxFileBytes);
  r.checks = GetBlob(in, kMaxFileBytes);
  std::vector<ClockReading> readings;
  uint64_t frames = 0;
  const bool sensible = in.Ok() && in.AtEnd() && (r.ads == "ready" || r.ads == "never" || r.ads == "fail") &&
                        r.screenWidth >= 64 && r.screenWidth <= 16384 && r.screenHeight >= 64 && r.screenHeight <= 16384 &&
                        std::isfinite(r.frameTime) && r.frameTime > 0 && r.frameTime <= 1 && r.featuredFrom <= r.end.frames &&
                        r.checks.size() == r.end.frames && CountFrames(r.frames, frames) && frames == r.end.frames &&
                        ReadClockReadings(r.clock, readings);
  if (!sensible) {
    // The checksum matched, so the file was written this way: not by this game.
    error = "it is damaged (its contents make no sense)";
    return false;
  }
  return true;
}

bool ReadRecordingFile(const std::string& path, Recording& recording, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    error = "there is no such file";
    return false;
  }
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "it is not a file";
    return false;
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes) {
    error = ec ? "it cannot be read (" + ec.message() + ")" : "it is far too large to be a Brontor replay";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!file || !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "it cannot be read";
    return false;
  }
  return DecodeRecording(bytes, recording, error);
}

bool ReadRecordingSummary(const std::string& path, ReplaySummary& summary) {
  Recording r;
  std::string error;
  if (!ReadRecordingFile(path, r, error)) return false;
  summary = r.end;
  return true;
}

}  // namespace brontor
