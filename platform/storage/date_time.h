#pragma once

#include <cstdint>
#include <string>

namespace brontor {

// A date and time as .NET holds it: 100-nanosecond ticks since 0001-01-01 00:00 in the low
// 62 bits, the kind in the top two. The save files store exactly this value, so it is kept
// raw; kind 3 (a local time in the repeated hour of a clock change) reads as local.
struct DateTime {
  enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

  static constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
  static constexpr int kKindShift = 62;
  // 9999-12-31 23:59:59.9999999, the last moment .NET accepts.
  static constexpr uint64_t kMaxTicks = 3155378975999999999ull;
  static constexpr uint64_t kTicksPerSecond = 10000000ull;

  uint64_t data = 0;

  static constexpr DateTime FromTicks(uint64_t ticks, Kind kind) {
    return DateTime{(ticks & kTicksMask) | (static_cast<uint64_t>(kind) << kKindShift)};
  }
  // The present moment on the device clock, local kind.
  static DateTime Now();
  static DateTime UtcNow();

  constexpr uint64_t Ticks() const { return data & kTicksMask; }
  constexpr uint8_t KindBits() const { return static_cast<uint8_t>(data >> kKindShift); }
  constexpr Kind GetKind() const {
    const uint8_t bits = KindBits();
    return bits >= 2 ? Kind::Local : static_cast<Kind>(bits);
  }
  constexpr bool operator==(const DateTime&) const = default;
};

// "yyyy-MM-dd HH:mm:ss" of the date as it stands (no time-zone conversion), for log lines.
std::string FormatDateTime(DateTime value);

}  // namespace brontor
