#include "app/process_state.h"

#include "game/car/camera_shake.h"
#include "game/road/road_pooler.h"
#include "game/run/game_controller.h"
#include "game/services/ad_mob.h"
#include "game/state/global_variables.h"
#include "game/state/state_json.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_access.h"

namespace brontor {

ProcessState ProcessState::Capture(Engine& engine) {
  ProcessState s;
  s.engine_ = &engine;
  s.globals_ = GlobalsToJson();
  s.skyCounter_ = GameController::skyCounter;
  s.laterClicked_ = GameController::laterClicked;
  s.counter_ = GameController::counter;
  s.shakeDuration_ = CameraShake::shakeDuration;
  s.adMob_ = AdMob::instance;
  s.roadPooler_ = RoadPooler::current;
  s.listenerPaused_ = AudioListener::pause;
  s.soundOff_ = AudioListener::soundOff;
  s.random_ = Random::State();
  s.dataFolder_ = DataFolder::Path();
  return s;
}

void ProcessState::ResetToLaunch() {
  GlobalVariables::ResetToInitialValues();
  GameController::skyCounter = 0;
  GameController::laterClicked = false;
  GameController::counter = 0;
  CameraShake::shakeDuration = 0;
  AdMob::instance = Ref<AdMob>();
  RoadPooler::current = Ref<RoadPooler>();
  AudioListener::pause = AudioListener::soundOff = false;
  Random::Restore(std::mt19937());
  SaveAccess::Reset();
}

void ProcessState::Restore() const {
  for (const auto& [field, value] : globals_.items()) {
    std::string error;
    if (!SetGlobal(field, value, error)) Log::Error("replay: " + field + " not restored (" + error + ")");
  }
  GameController::skyCounter = skyCounter_;
  GameController::laterClicked = laterClicked_;
  GameController::counter = counter_;
  CameraShake::shakeDuration = shakeDuration_;
  AdMob::instance = adMob_;
  RoadPooler::current = roadPooler_;
  AudioListener::pause = listenerPaused_;
  AudioListener::soundOff = soundOff_;
  Random::Restore(random_);
  DataFolder::Set(dataFolder_);
  SaveAccess::Reset();
  if (engine_) engine_->MakeCurrent();
}

}  // namespace brontor
