#pragma once

#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/lifetime.h"

namespace brontor {

class AdMob;
class Engine;
class RoadPooler;

// What the game keeps for the whole process rather than in an engine: the progress record, the
// few statics that outlast a scene, the random generator, the listener's flags, the data folder
// and the engine of the process. A game put aside while a replay plays in the same process gets
// them back exactly as it left them. A new process-wide field of the game belongs here.
class ProcessState {
 public:
  static ProcessState Capture(Engine& engine);
  // As a fresh process has them, for a launch played back.
  static void ResetToLaunch();
  void Restore() const;

 private:
  Engine* engine_ = nullptr;
  nlohmann::json globals_;
  int skyCounter_ = 0;
  bool laterClicked_ = false;
  int counter_ = 0;
  float shakeDuration_ = 0;
  Ref<AdMob> adMob_;
  Ref<RoadPooler> roadPooler_;
  bool listenerPaused_ = false;
  bool soundOff_ = false;
  std::mt19937 random_;
  std::string dataFolder_;
};

}  // namespace brontor
