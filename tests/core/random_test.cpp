#include <gtest/gtest.h>

#include "platform/core/random.h"

namespace brontor {
namespace {

TEST(RandomTest, IntegerDrawsIncludeLowerBoundExcludeUpper) {
  Random::Seed(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
  }
  EXPECT_TRUE(sawLow);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(4, 5), 4);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(-2, -1), -2);
}

TEST(RandomTest, FloatDrawsStayInsideClosedInterval) {
  Random::Seed(9);
  for (int i = 0; i < 2000; ++i) {
    float v = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
  }
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random::Seed(42);
  int a[5];
  for (int& v : a) v = Random::Range(0, 1000);
  Random::Seed(42);
  for (int v : a) EXPECT_EQ(Random::Range(0, 1000), v);
}

}  // namespace
}  // namespace brontor
