#pragma once

#include <vector>

#include "platform/render/render_quality.h"

namespace brontor {

class Preferences;

// Chooses the quality level from measured frame times. The first time it starts at low, so the
// first frames come quickly on any machine, and climbs while a level leaves plenty of room;
// later it starts at the level it chose (kept in the preferences) and tries one level up. It
// steps down while frames take longer than the budget, and looks again now and then, stepping
// down only, as the scene gets busier.
class AutoQuality {
 public:
  // The preference that keeps the level chosen, as its name ("low", "medium", "high").
  static constexpr const char* kPreferenceKey = "GraphicsQualityAuto";
  // A frame's drawing may take this long (seconds): the rest of a 60 Hz frame is the game's.
  static constexpr float kBudget = 0.013f;
  // Trying a level up needs frames well inside the budget: each level costs about twice the last.
  static constexpr float kRoomToStepUp = 0.4f;
  static constexpr int kWarmUpFrames = 8;    // shader compiles and uploads after a change
  static constexpr int kMeasuredFrames = 15;
  static constexpr int kFramesBetweenLooks = 600;

  explicit AutoQuality(Preferences* preferences);

  QualityLevel Level() const { return level_; }
  // Whether the next frame is measured (the renderer then waits for it to finish).
  bool Measuring() const;
  // One frame's drawing time, measured or not. True when the level changed.
  bool Observe(float seconds);

 private:
  void Store();
  bool Decide();

  Preferences* preferences_;
  QualityLevel level_ = QualityLevel::Low;
  bool mayClimb_ = true;  // nothing stored yet: the first search may go all the way up
  int frame_ = 0;  // frames since the last change or look
  bool settled_ = false;
  bool probedUp_ = false;
  bool onProbe_ = false;
  std::vector<float> samples_;
};

}  // namespace brontor
