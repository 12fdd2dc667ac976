#include "platform/storage/byte_stream.h"

#include <array>
#include <cstring>

namespace brontor {

void ByteWriter::Varint(uint64_t value) {
  while (value >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(value));
}

void ByteWriter::Signed(int64_t value) {
  Varint((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
}

void ByteWriter::U32(uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::U64(uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::Float(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  U32(bits);
}

void ByteWriter::String(const std::string& text) {
  Varint(text.size());
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

bool ByteReader::Need(size_t count) {
  if (ok_ && count <= bytes_.size() - pos_) return true;
  ok_ = false;
  return false;
}

uint8_t ByteReader::Byte() { return Need(1) ? bytes_[pos_++] : 0; }

uint64_t ByteReader::Varint() {
  uint64_t value = 0;
  for (int shift = 0; shift < 70; shift += 7) {
    if (!Need(1)) return 0;
    const uint8_t b = bytes_[pos_++];
    // The tenth byte may only carry the top bit of a 64-bit number.
    if (shift == 63 && b > 1) break;
    value |= static_cast<uint64_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) return value;
  }
  ok_ = false;
  return 0;
}

int64_t ByteReader::Signed() {
  const uint64_t z = Varint();
  return static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
}

uint32_t ByteReader::U32() {
  if (!Need(4)) return 0;
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes_[pos_++]) << (8 * i);
  return value;
}

uint64_t ByteReader::U64() {
  if (!Need(8)) return 0;
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value |= static_cast<uint64_t>(bytes_[pos_++]) << (8 * i);
  return value;
}

float ByteReader::Float() {
  const uint32_t bits = U32();
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string ByteReader::String(size_t maxLength) {
  const uint64_t length = Varint();
  if (length > maxLength) {
    ok_ = false;
    return {};
  }
  std::span<const uint8_t> text = Bytes(static_cast<size_t>(length));
  return std::string(text.begin(), text.end());
}

std::span<const uint8_t> ByteReader::Bytes(size_t count) {
  if (!Need(count)) return {};
  std::span<const uint8_t> out = bytes_.subspan(pos_, count);
  pos_ += count;
  return out;
}

namespace {

std::array<uint32_t, 256> CrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  static const std::array<uint32_t, 256> table = CrcTable();
  crc = ~crc;
  for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xff] ^ (crc >> 8);
  return ~crc;
}

}  // namespace brontor
