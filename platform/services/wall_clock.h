#pragma once

#include <functional>

#include "platform/storage/date_time.h"

namespace brontor {

// The device's wall clock: the local date and time the daily streak and the stored dates read.
// Gameplay asks the engine's service for it, so tests and the automation channel can move it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual DateTime Now() const = 0;
};

// A clock that runs on from wherever it was last set or moved. With nothing set it reads the
// device clock; setting it fixes "now" at that date, and it then keeps the device clock's pace.
class SettableClock final : public WallClock {
 public:
  using Source = std::function<DateTime()>;
  explicit SettableClock(Source source = DateTime::Now) : source_(std::move(source)) {}

  DateTime Now() const override;
  // From now on the clock reads `at` and runs on from there, in `at`'s kind.
  void Set(DateTime at);
  // Moves the clock forward (or back, for a negative amount) by whole ticks of the seconds
  // given; it never goes before year 1 or past the last moment a date can hold.
  void Advance(double seconds);

 private:
  Source source_;
  int64_t offsetTicks_ = 0;
  bool hasKind_ = false;
  DateTime::Kind kind_ = DateTime::Kind::Local;
};

}  // namespace brontor
