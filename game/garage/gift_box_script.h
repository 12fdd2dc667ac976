#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"

namespace brontor {

class GameController;
class MoveCar;
struct ImageData;

// The gift box of the level-complete screen. Every completed level fills a fifth of it; the
// fifth fills it, and a full box opens and shows a reward that waits for the collect tap.
class GiftBoxScript : public ComponentT<GiftBoxScript> {
 public:
  // Child 0 of the closed box shows the fill; its animator opens the box.
  Ref<Object> GiftBoxClosed;
  Ref<Object> GiftBoxOpened;
  // The reward card: its image shows the reward, its collect button calls OnRewardCollect.
  Ref<Object> Reward;
  // Children 0 to 7 are the car bodies.
  Ref<Object> Player;
  // By index: the first car reward, diamonds, coins, speed upgrade, fuel upgrade.
  std::vector<std::shared_ptr<const ImageData>> RewardSprites;
  std::shared_ptr<const ImageData> SportsCarSprite;
  Ref<MoveCar> mc;
  Ref<GameController> gc;
  // Covers the screen while a reward is on its way or waiting, so the tap that would load the
  // next level lands on the panel instead and the reward cannot be skipped.
  Ref<Object> TapBlocker;

  void OnEnable() override;
  void GiftBoxOpen();
  void OnRewardCollect();
  // Hides the box; for animation data.
  void DisableGiftBox();

  // 1 car, 2 diamonds, 3 coins, 4 speed upgrade, 5 fuel upgrade; 0 before a draw and once
  // collected.
  int RewardType() const { return rewardType; }

 private:
  void SetGiftBox();
  Routine FillGiftBox(float n);
  void SetReward();
  // The car that this level's box holds, or -1.
  static int CarWon();
  void GrantReward(int type);
  void ShowReward(int type);

  int rewardType = 0;
  std::shared_ptr<const ImageData> RewardSprite;
};

}  // namespace brontor
