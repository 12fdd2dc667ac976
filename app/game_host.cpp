#include "app/game_host.h"

#include <algorithm>

#include "game/scene/game_scene.h"
#include "game/state/global_variables.h"
#include "platform/storage/data_folder.h"
#include "platform/core/random.h"

namespace brontor {

GameHost::GameHost(const Options& options) : options_(options) {
  if (options_.seed) Random::Seed(*options_.seed);
  if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
  preferences_ = std::make_unique<FilePreferences>(FilePreferences::DefaultPath());
  engine_.RegisterService<Preferences>(preferences_.get());
  if (options_.level) StoreStartLevel(*options_.level);
  input_.SetScreenSize(options_.screenWidth, options_.screenHeight);
  // Input first: every later system and component reads this frame's touches.
  engine_.AddSystem(&input_);
  engine_.RegisterService<Input>(&input_);
  engine_.RegisterService<Analytics>(&analytics_);
  ConfigureGameEngine(engine_);
  engine_.SetSceneBuilder(BuildGameScene);
}

GameHost::~GameHost() = default;

// A start level is stored as the player's level, so the scene's own loads pick it up. The
// version check runs first, or it would throw the freshly stored record away.
void GameHost::StoreStartLevel(int level) {
  GlobalVariables::CheckSaveVersion();
  GlobalVariables::Load();
  GlobalVariables::level = level;
  GlobalVariables::Save();
}

void GameHost::Start() { engine_.LoadSceneNow(); }

void GameHost::Frame(float realSeconds) {
  engine_.RunFrame(realSeconds);
  peakObjects_ = std::max(peakObjects_, engine_.LiveObjectCount());
  if (afterFrame) afterFrame();
}

}  // namespace brontor
