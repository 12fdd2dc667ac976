#include "game/run/display_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace brontor {

std::string FormatF0(float value) {
  double r = std::round(static_cast<double>(value));
  if (r == 0) r = 0;  // no "-0"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

std::string FormatGeneral(float value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e7f) return FormatF0(value);
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string FormatCoins(int coins) {
  std::string text = std::to_string(coins);
  text.insert(text.begin(), '$');
  return text;
}

std::string WonText(int coins) { return "You won :<color=yellow> $" + std::to_string(coins) + "</color>"; }

}  // namespace brontor
