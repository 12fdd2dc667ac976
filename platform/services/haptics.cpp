#include "platform/services/haptics.h"

namespace brontor {

const char* HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Smash: return "smash";
    case HapticPattern::TruckHit: return "truck";
    case HapticPattern::TankHit: return "tank";
  }
  return "smash";
}

// A smash is one crisp tick, as they come many a second; a truck a double knock; a tank, which
// ends the run, a long shudder.
const std::vector<int>& HapticTimings(HapticPattern pattern) {
  static const std::vector<int> smash{20};
  static const std::vector<int> truck{45, 40, 70};
  static const std::vector<int> tank{120, 50, 260};
  switch (pattern) {
    case HapticPattern::Smash: return smash;
    case HapticPattern::TruckHit: return truck;
    case HapticPattern::TankHit: return tank;
  }
  return smash;
}

float HapticStrength(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Smash: return 0.35f;
    case HapticPattern::TruckHit: return 0.7f;
    case HapticPattern::TankHit: return 1.0f;
  }
  return 0.35f;
}

void Haptics::Play(HapticPattern pattern) {
  ++count_;
  if (played_.size() >= kKept) played_.pop_front();
  played_.push_back(pattern);
  Vibrate(pattern);
}

}  // namespace brontor
