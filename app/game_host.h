#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/services/analytics.h"
#include "platform/storage/file_preferences.h"

namespace brontor {

// Owns the engine and the platform systems of one game process, headless or windowed, and
// steps frames. The window loop and the automation channel both drive the game through it.
class GameHost {
 public:
  explicit GameHost(const Options& options);
  ~GameHost();

  // Builds the game scene for the first time.
  void Start();
  // One frame of the given real seconds (the fixed frame time unless the window says otherwise).
  void Frame(float realSeconds);
  void Frame() { Frame(options_.frameTime); }

  Engine& GetEngine() { return engine_; }
  Input& GetInput() { return input_; }
  RecordingAnalytics& GetAnalytics() { return analytics_; }
  const Options& GetOptions() const { return options_; }
  size_t PeakObjectCount() const { return peakObjects_; }

  // Called once per frame after drawing (the window presents here; screenshots read it).
  std::function<void()> afterFrame;

 private:
  void StoreStartLevel(int level);

  Options options_;
  Engine engine_;
  Input input_;
  RecordingAnalytics analytics_;
  std::unique_ptr<FilePreferences> preferences_;
  size_t peakObjects_ = 0;
};

}  // namespace brontor
