#pragma once

#include <cstdint>
#include <random>

namespace brontor {

// The one engine generator. Its draw rules are part of the game's behaviour:
// integer draws include the lower bound and exclude the upper one, float draws include both.
class Random {
 public:
  static void Seed(uint32_t seed);
  // a <= result < b; returns a when b <= a.
  static int Range(int a, int b);
  // a <= result <= b.
  static float Range(float a, float b);
  // 0 <= result <= 1.
  static float Value();

  // Where the generator stands, to put a game's draws aside while another game draws, and to
  // carry on from there after.
  static std::mt19937 State() { return Engine(); }
  static void Restore(const std::mt19937& state) { Engine() = state; }

 private:
  static std::mt19937& Engine();
};

}  // namespace brontor
