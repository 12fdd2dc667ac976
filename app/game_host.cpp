#include "app/game_host.h"

#include <algorithm>

#include "game/scene/game_scene.h"
#include "platform/core/random.h"

namespace brontor {

GameHost::GameHost(const Options& options) : options_(options) {
  if (options_.seed) Random::Seed(*options_.seed);
  input_.SetScreenSize(options_.screenWidth, options_.screenHeight);
  // Input first: every later system and component reads this frame's touches.
  engine_.AddSystem(&input_);
  engine_.RegisterService<Input>(&input_);
  engine_.RegisterService<Analytics>(&analytics_);
  ConfigureGameEngine(engine_);
  engine_.SetSceneBuilder(BuildGameScene);
}

GameHost::~GameHost() = default;

void GameHost::Start() { engine_.LoadSceneNow(); }

void GameHost::Frame(float realSeconds) {
  engine_.RunFrame(realSeconds);
  peakObjects_ = std::max(peakObjects_, engine_.LiveObjectCount());
  if (afterFrame) afterFrame();
}

}  // namespace brontor
