#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "web/compat/shortest_float.h"

namespace brontor {
namespace {

std::string Standard(float value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

TEST(ShortestFloat, SpellsAsTheStandardDoes) {
  // Round values, the channel's typical readings, whole numbers that fixed notation spells in
  // full, the extremes, and powers of two whose nearest decimal does not read back.
  const float table[] = {0.0f, -0.0f, 1.0f, 0.1f, 1.0f / 3, 2.5f, 45.0f, 4.9999986f, 158.49995f, 0.0001f, 1e-5f,
                         1e7f, 1e10f, 123456.7f, 16777216.0f, 240823472.0f, 0x1p-96f, 0x1p87f, 0x1p90f,
                         std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
  for (float v : table) {
    EXPECT_EQ(brontor_compat::Spell(v), Standard(v)) << v;
    EXPECT_EQ(brontor_compat::Spell(-v), Standard(-v)) << -v;
  }
  // Every exponent's first few floats and a spread of random bit patterns.
  std::mt19937 random(7);
  for (uint32_t exponent = 0; exponent < 255; ++exponent)
    for (uint32_t low = 0; low < 3; ++low) {
      float v = std::bit_cast<float>((exponent << 23) | low);
      ASSERT_EQ(brontor_compat::Spell(v), Standard(v)) << std::hexfloat << v;
    }
  for (int i = 0; i < 20000; ++i) {
    float v = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (std::isnan(v)) continue;
    ASSERT_EQ(brontor_compat::Spell(v), Standard(v)) << std::hexfloat << v;
  }
}

}  // namespace
}  // namespace brontor
