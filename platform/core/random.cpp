#include "platform/core/random.h"

namespace brontor {

std::mt19937& Random::Engine() {
  static std::mt19937 engine(5489u);
  return engine;
}

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Own mapping rather than std::uniform_int_distribution so that a seed gives the same
  // game on every standard library.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw;
  do {
    draw = Engine()();
  } while (draw >= limit);
  return static_cast<int>(a + static_cast<int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(static_cast<double>(Engine()()) / 4294967295.0); }

float Random::Range(float a, float b) {
  float v = a + (b - a) * Value();
  // Rounding must never step outside the closed interval.
  float lo = a < b ? a : b, hi = a < b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace brontor
