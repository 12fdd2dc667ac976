#include "platform/core/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace brontor {

namespace {
// Further than this share of a refresh from a whole number of them: not paced by the display
// (a slow frame, a window being dragged), so taken as measured.
constexpr double kLockedShare = 0.2;
}  // namespace

float FrameClock::Next(float measured, double refreshPeriod) {
  if (refreshPeriod <= 0) return measured;
  const double refreshes = std::max(1.0, std::round(measured / refreshPeriod));
  double shown = refreshes * refreshPeriod;
  if (std::fabs(measured - shown) > kLockedShare * refreshPeriod) {
    owed_ = 0;
    return measured;
  }
  owed_ += measured - shown;
  if (std::fabs(owed_) >= refreshPeriod) {
    const double payback = std::copysign(refreshPeriod, owed_);
    shown += payback;
    owed_ -= payback;
  }
  return static_cast<float>(shown);
}

}  // namespace brontor
