/*
 * Converts clips between float samples in memory and RIFF bytes on disk. Writing builds the whole
 * image in a byte vector and sends it out in one call. Reading loads the whole file, then walks
 * its chunks, keeping the format fields until a data chunk turns them and its bytes into a clip.
 * Integer fields go through shifts, low byte first, so the host's byte order does not affect them.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace brontor {
namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xfffe;

void Put16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Reads from the highest byte down, so the bytes 44 AC give 0xAC44, or 44100. The caller must make
// sure that all the bytes lie inside d.
uint32_t Get(const std::vector<unsigned char>& d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + static_cast<size_t>(i)];
  return v;
}
}  // namespace

bool WriteWav(const std::string& path, const AudioClip& clip) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.Samples().size() * 2);
  const uint16_t channels = static_cast<uint16_t>(clip.channels);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // This size leaves out the tag and itself: 44 header bytes less 8 is 36.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, channels);
  Put32(out, static_cast<uint32_t>(clip.sampleRate));
  Put32(out, static_cast<uint32_t>(clip.sampleRate) * channels * 2);
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : clip.Samples())
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

AudioClipPtr ReadWav(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return nullptr;
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  for (size_t at = 12; at + 8 <= d.size();) {
    const uint32_t size = Get(d, at + 4, 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than the file holds ends the walk, and the result is null.
    if (body + size > d.size()) break;
    if (std::memcmp(&d[at], "fmt ", 4) == 0 && size >= 16) {
      format = static_cast<uint16_t>(Get(d, body, 2));
      channels = static_cast<uint16_t>(Get(d, body + 2, 2));
      rate = Get(d, body + 4, 4);
      bits = static_cast<uint16_t>(Get(d, body + 14, 2));
      // Extensible headers carry the real format code in the first two bytes of the sub-format
      // field, 24 bytes into the chunk.
      if (format == kFormatExtensible && size >= 26) format = static_cast<uint16_t>(Get(d, body + 24, 2));
    } else if (std::memcmp(&d[at], "data", 4) == 0 && channels > 0) {
      std::vector<float> samples;
      if (format == kFormatPcm && bits == 16) {
        for (size_t i = 0; i + 2 <= size; i += 2)
          samples.push_back(static_cast<float>(static_cast<int16_t>(Get(d, body + i, 2))) / 32768.0f);
      } else if (format == kFormatFloat && bits == 32) {
        samples.resize(size / 4);
        std::memcpy(samples.data(), &d[body], samples.size() * 4);
      } else {
        return nullptr;
      }
      return MakeClip(path, static_cast<int>(rate), std::move(samples), channels);
    }
    // Chunks start at even offsets: a 5-byte body is followed by one pad byte.
    at = body + size + (size & 1);
  }
  return nullptr;
}

}  // namespace brontor
