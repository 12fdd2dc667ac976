#include "platform/services/wall_clock.h"

#include <algorithm>
#include <cmath>

namespace brontor {
namespace {

int64_t ClampTicks(long double ticks) {
  return static_cast<int64_t>(std::clamp<long double>(ticks, 0, static_cast<long double>(DateTime::kMaxTicks)));
}

}  // namespace

DateTime SettableClock::Now() const {
  const DateTime device = source_();
  const int64_t ticks = ClampTicks(static_cast<long double>(device.Ticks()) + static_cast<long double>(offsetTicks_));
  return DateTime::FromTicks(static_cast<uint64_t>(ticks), hasKind_ ? kind_ : device.GetKind());
}

void SettableClock::Set(DateTime at) {
  offsetTicks_ = static_cast<int64_t>(at.Ticks()) - static_cast<int64_t>(source_().Ticks());
  hasKind_ = true;
  kind_ = at.GetKind();
}

void SettableClock::Advance(double seconds) {
  const long double delta = std::trunc(static_cast<long double>(seconds) * DateTime::kTicksPerSecond);
  const int64_t target = ClampTicks(static_cast<long double>(Now().Ticks()) + delta);
  offsetTicks_ = target - static_cast<int64_t>(source_().Ticks());
}

}  // namespace brontor
