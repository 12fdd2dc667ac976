#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace brontor {

// The buzzes the game asks for, one per kind of blow, each short and told apart by its rhythm.
enum class HapticPattern { Smash, TruckHit, TankHit };

// "smash", "truck", "tank": how the channel names them.
const char* HapticPatternName(HapticPattern pattern);
// Milliseconds of buzz and of rest in turn, starting with a buzz: what a phone's vibrator plays.
const std::vector<int>& HapticTimings(HapticPattern pattern);
// How hard it buzzes (0-1), for a gamepad's rumble, which plays one pulse.
float HapticStrength(HapticPattern pattern);

// The device's vibration. Every implementation keeps what it was asked to play, so the channel
// and tests can see it; whether the player wants it at all is the caller's to check.
class Haptics {
 public:
  static constexpr std::size_t kKept = 16;
  virtual ~Haptics() = default;
  void Play(HapticPattern pattern);
  // The most recent, oldest first.
  const std::deque<HapticPattern>& Played() const { return played_; }
  // Since launch, including those no longer kept.
  int PlayCount() const { return count_; }

 protected:
  virtual void Vibrate(HapticPattern pattern) = 0;

 private:
  std::deque<HapticPattern> played_;
  int count_ = 0;
};

// Headless runs, tests, and devices with nothing to buzz: records only.
class QuietHaptics final : public Haptics {
 protected:
  void Vibrate(HapticPattern pattern) override {}
};

}  // namespace brontor
