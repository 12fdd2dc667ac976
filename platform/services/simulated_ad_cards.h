#pragma once

#include <memory>

#include "platform/core/engine.h"

namespace brontor {

class SimulatedAdService;
class Text;
class Image;

// What the simulated ad service puts on the screen: its cards and its banner strip, on a
// canvas above the game's that outlasts scene reloads. Built the first time something must be
// shown; every frame it follows the service's state.
class SimulatedAdCards {
 public:
  explicit SimulatedAdCards(SimulatedAdService& service);
  ~SimulatedAdCards();
  SimulatedAdCards(const SimulatedAdCards&) = delete;
  SimulatedAdCards& operator=(const SimulatedAdCards&) = delete;

  void Sync(Engine& engine);

 private:
  void Build(Engine& engine);
  Object* BuildRewarded(Engine& engine, Object* root);
  Object* BuildInterstitial(Engine& engine, Object* root);
  Object* BuildBanner(Engine& engine, Object* root);
  // A card button that calls back into the service while the service is there.
  void OnClick(Object* button, void (SimulatedAdService::*action)());

  SimulatedAdService& service_;
  // Button listeners hold this weakly: the scene may outlive the service.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Ref<Object> root_;
  Ref<Object> rewarded_;
  Ref<Object> interstitial_;
  Ref<Object> banner_;
  Ref<Text> rewardedCountdown_;
  Ref<Text> rewardedHint_;
  Ref<Image> rewardedBar_;
  Ref<Text> interstitialCountdown_;
  Ref<Object> interstitialClose_;
};

}  // namespace brontor
