#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/storage/byte_stream.h"

namespace brontor {
namespace {

TEST(ByteStream, NumbersAndTextReadBackAsWritten) {
  const uint64_t unsignedCases[] = {0, 1, 127, 128, 16383, 16384, uint64_t{1} << 35, std::numeric_limits<uint64_t>::max()};
  const int64_t signedCases[] = {0, 1, -1, 63, -64, 64, -65, std::numeric_limits<int64_t>::min(),
                                 std::numeric_limits<int64_t>::max()};
  const float floatCases[] = {0.0f, -0.0f, 1.0f / 30.0f, -1e-38f, std::numeric_limits<float>::infinity()};
  ByteWriter out;
  for (uint64_t v : unsignedCases) out.Varint(v);
  for (int64_t v : signedCases) out.Signed(v);
  for (float v : floatCases) out.Float(v);
  out.U32(0xdeadbeef);
  out.U64(0x0123456789abcdefull);
  out.String("Watch last run");
  out.String("");

  ByteReader in(out.Data());
  for (uint64_t v : unsignedCases) EXPECT_EQ(in.Varint(), v);
  for (int64_t v : signedCases) EXPECT_EQ(in.Signed(), v);
  for (float v : floatCases) {
    const float got = in.Float();
    EXPECT_EQ(std::memcmp(&got, &v, sizeof v), 0) << v;
  }
  EXPECT_EQ(in.U32(), 0xdeadbeefu);
  EXPECT_EQ(in.U64(), 0x0123456789abcdefull);
  EXPECT_EQ(in.String(100), "Watch last run");
  EXPECT_EQ(in.String(100), "");
  EXPECT_TRUE(in.Ok());
  EXPECT_TRUE(in.AtEnd());
}

// Short, overlong and oversized reads fail the reader instead of reading past the bytes.
TEST(ByteStream, ReadsThatDoNotFitFailTheReader) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::function<void(ByteReader&)> read;
  };
  const Case cases[] = {
      {"u32 from three bytes", {1, 2, 3}, [](ByteReader& in) { in.U32(); }},
      {"varint cut short", {0x80, 0x80}, [](ByteReader& in) { in.Varint(); }},
      {"varint of eleven bytes", std::vector<uint8_t>(10, 0xff), [](ByteReader& in) { in.Varint(); }},
      {"string longer than allowed", {5, 'a', 'b', 'c', 'd', 'e'}, [](ByteReader& in) { in.String(4); }},
      {"string longer than the bytes", {9, 'a'}, [](ByteReader& in) { in.String(100); }},
  };
  for (const Case& c : cases) {
    ByteReader in(c.bytes);
    c.read(in);
    EXPECT_FALSE(in.Ok()) << c.what;
    EXPECT_EQ(in.Byte(), 0) << c.what << ": a failed reader gives zeros";
  }
}

TEST(ByteStream, Crc32IsZlibsAndCatchesEveryFlippedByte) {
  const std::string check = "123456789";
  const std::vector<uint8_t> bytes(check.begin(), check.end());
  EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
  for (size_t i = 0; i < bytes.size(); ++i)
    for (uint8_t flip : {0x01, 0x80, 0xff}) {
      std::vector<uint8_t> damaged = bytes;
      damaged[i] ^= flip;
      EXPECT_NE(Crc32(damaged), Crc32(bytes)) << "byte " << i;
    }
}

}  // namespace
}  // namespace brontor
