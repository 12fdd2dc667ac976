#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brontor {

// Little-endian bytes for compact files of our own: whole numbers as base-128 varints (signed
// ones zigzagged, so small changes either way take one byte), floats by their exact bits.
class ByteWriter {
 public:
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Varint(uint64_t value);
  void Signed(int64_t value);
  void U32(uint32_t value);
  void U64(uint64_t value);
  void Float(float value);
  // A length, then the bytes.
  void String(const std::string& text);
  void Bytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  const std::vector<uint8_t>& Data() const { return bytes_; }
  std::vector<uint8_t>& Data() { return bytes_; }
  size_t Size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads what a ByteWriter wrote. A read past the end, or a varint longer than ten bytes, marks
// the reader failed and gives zeros from then on: callers check Ok() once, after reading.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t Byte();
  uint64_t Varint();
  int64_t Signed();
  uint32_t U32();
  uint64_t U64();
  float Float();
  // A string of at most maxLength bytes; a longer one fails the reader.
  std::string String(size_t maxLength);
  std::span<const uint8_t> Bytes(size_t count);

  bool Ok() const { return ok_; }
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return ok_ ? bytes_.size() - pos_ : 0; }
  void Fail() { ok_ = false; }

 private:
  bool Need(size_t count);

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// The CRC-32 of zlib and PNG. It catches every error confined to 32 bits in a row, so any one
// damaged byte is always found.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

}  // namespace brontor
