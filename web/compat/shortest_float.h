// The shortest text that reads back as the same float, spelled as std::to_chars(first, last,
// value) spells it: the fewest significant digits, the nearest such decimal, and fixed notation
// unless scientific is shorter, the units of a large whole number spelled exactly. For standard libraries that lack float to_chars (emscripten's).
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace brontor_compat {

// The significant digits (no dot) and the decimal exponent of the first one.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

inline bool ReadsBack(const Decimal& d, float value) {
  std::string text = d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent);
  return std::strtof(text.c_str(), nullptr) == value;
}

// The p-digit decimal one unit in the last place above or below d (digits stay p long).
inline Decimal Step(Decimal d, int direction) {
  int i = int(d.digits.size()) - 1;
  if (direction > 0) {
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    } else {
      ++d.digits[i];
    }
  } else {
    while (i >= 0 && d.digits[i] == '0') d.digits[i--] = '9';
    if (i < 0) return {};
    --d.digits[i];
    if (d.digits[0] == '0') {
      d.digits.erase(d.digits.begin());
      d.digits.push_back('9');
      --d.exponent;
    }
  }
  return d;
}

inline double Distance(const Decimal& d, float value) {
  std::string text = d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent);
  return std::fabs(std::strtod(text.c_str(), nullptr) - double(value));
}

// For a positive finite value.
inline Decimal Shortest(float value) {
  for (int precision = 1; precision <= 9; ++precision) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, double(value));
    Decimal nearest;
    for (const char* c = text; *c && *c != 'e'; ++c)
      if (*c != '.') nearest.digits.push_back(*c);
    nearest.exponent = std::atoi(std::strchr(text, 'e') + 1);
    if (ReadsBack(nearest, value)) return nearest;
    // Near a power of two the float's interval is lopsided, so a farther decimal on the wide
    // side can read back where the nearest does not.
    Decimal best;
    for (int direction : {-1, 1}) {
      Decimal other = Step(nearest, direction);
      if (!other.digits.empty() && ReadsBack(other, value) &&
          (best.digits.empty() || Distance(other, value) < Distance(best, value)))
        best = other;
    }
    if (!best.digits.empty()) return best;
  }
  return {};  // not reached: nine digits always read back
}

inline std::string Spell(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  Decimal d = Shortest(std::fabs(value));
  const int n = int(d.digits.size());
  std::string scientific = d.digits.substr(0, 1) + (n > 1 ? "." + d.digits.substr(1) : "") + "e" +
                           (d.exponent < 0 ? "-" : "+") + (std::abs(d.exponent) < 10 ? "0" : "") +
                           std::to_string(std::abs(d.exponent));
  std::string fixed;
  if (d.exponent < 0) {
    fixed = "0." + std::string(size_t(-d.exponent - 1), '0') + d.digits;
  } else if (d.exponent + 1 >= n) {
    // Filling to the units costs no characters, so they spell the value exactly (a float that
    // large is a whole number).
    char whole[48];
    std::snprintf(whole, sizeof whole, "%.0f", double(std::fabs(value)));
    fixed = whole;
  } else {
    fixed = d.digits.substr(0, size_t(d.exponent + 1)) + "." + d.digits.substr(size_t(d.exponent + 1));
  }
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace brontor_compat
