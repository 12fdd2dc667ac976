#include "platform/render/auto_quality.h"

#include <algorithm>

#include "platform/core/preferences.h"

namespace brontor {

AutoQuality::AutoQuality(Preferences* preferences) : preferences_(preferences) {
  if (preferences_)
    if (auto stored = QualityNamed(preferences_->GetString(kPreferenceKey))) {
      level_ = *stored;
      mayClimb_ = false;
    }
  samples_.reserve(kMeasuredFrames);
}

bool AutoQuality::Measuring() const {
  const int start = settled_ ? kFramesBetweenLooks : kWarmUpFrames;
  return frame_ >= start && frame_ < start + kMeasuredFrames;
}

bool AutoQuality::Observe(float seconds) {
  const bool measured = Measuring();
  ++frame_;
  if (!measured) return false;
  samples_.push_back(seconds);
  if (static_cast<int>(samples_.size()) < kMeasuredFrames) return false;
  const bool changed = Decide();
  samples_.clear();
  // A new level is measured again after its warm-up; a settled one at the next look.
  frame_ = changed && settled_ ? kFramesBetweenLooks - kWarmUpFrames : 0;
  return changed;
}

// Called with a full set of samples: picks the level to measure next, or settles.
bool AutoQuality::Decide() {
  std::nth_element(samples_.begin(), samples_.begin() + samples_.size() / 2, samples_.end());
  const float median = samples_[samples_.size() / 2];
  const QualityLevel before = level_;
  if (median > kBudget && level_ != QualityLevel::Low) {
    level_ = static_cast<QualityLevel>(static_cast<int>(level_) - 1);
    // Nothing above is tried again this launch; a failed try upwards ends the search.
    probedUp_ = true;
    mayClimb_ = false;
    settled_ = settled_ || onProbe_;
  } else if (!settled_ && (mayClimb_ || !probedUp_) && level_ != QualityLevel::High && median < kBudget * kRoomToStepUp) {
    level_ = static_cast<QualityLevel>(static_cast<int>(level_) + 1);
    probedUp_ = onProbe_ = true;
    return true;
  } else {
    settled_ = true;
  }
  onProbe_ = false;
  Store();
  return level_ != before;
}

void AutoQuality::Store() {
  if (!preferences_ || preferences_->GetString(kPreferenceKey) == QualityName(level_)) return;
  preferences_->SetString(kPreferenceKey, QualityName(level_));
  preferences_->Save();
}

}  // namespace brontor
