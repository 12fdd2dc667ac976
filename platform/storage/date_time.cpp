#include "platform/storage/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace brontor {
namespace {
// Ticks from 0001-01-01 to the Unix epoch.
constexpr uint64_t kUnixEpochTicks = 621355968000000000ull;

uint64_t UtcTicksNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const auto hundredNs = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(sinceEpoch);
  return kUnixEpochTicks + static_cast<uint64_t>(hundredNs.count());
}
}  // namespace

std::string FormatDateTime(DateTime value) {
  const uint64_t ticks = value.Ticks();
  const uint64_t secondsOfDay = ticks / DateTime::kTicksPerSecond % 86400;
  // Days from 0001-01-01 onto the civil calendar, counted from 0000-03-01 so leap days fall last.
  const int64_t days = static_cast<int64_t>(ticks / DateTime::kTicksPerSecond / 86400) + 306;
  const int64_t era = days / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  const int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const int64_t year = era * 400 + yearOfEra + (month <= 2 ? 1 : 0);
  char text[40];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02llu:%02llu:%02llu", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day),
                static_cast<unsigned long long>(secondsOfDay / 3600), static_cast<unsigned long long>(secondsOfDay / 60 % 60),
                static_cast<unsigned long long>(secondsOfDay % 60));
  return text;
}

DateTime DateTime::UtcNow() { return FromTicks(UtcTicksNow(), Kind::Utc); }

DateTime DateTime::Now() {
  const uint64_t utc = UtcTicksNow();
  const std::time_t seconds = static_cast<std::time_t>((utc - kUnixEpochTicks) / kTicksPerSecond);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int64_t offset = static_cast<int64_t>(local.tm_gmtoff) * static_cast<int64_t>(kTicksPerSecond);
  return FromTicks(static_cast<uint64_t>(static_cast<int64_t>(utc) + offset), Kind::Local);
}

}  // namespace brontor
