#include "platform/storage/date_time.h"

#include <chrono>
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
