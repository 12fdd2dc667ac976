#include "game/garage/gift_box_script.h"

#include <utility>

#include "game/car/move_car.h"
#include "game/run/display_format.h"
#include "game/run/game_controller.h"
#include "game/run/upgrade_rule.h"
#include "game/state/global_variables.h"
#include "game/state/saturating.h"
#include "platform/core/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

// The two levels whose box always holds a car, and the car.
constexpr int kFirstCarLevel = 6, kFirstCar = 1;
constexpr int kSportsCarLevel = 31, kSportsCar = 4;
constexpr int32_t kRewardDiamonds = 10;
constexpr int32_t kRewardCoins = 500;

void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void GiftBoxScript::OnEnable() { SetGiftBox(); }

// The new level 2 fills a fifth of the box, 3 two fifths, ..., 6 all of it; then 7 starts again.
void GiftBoxScript::SetGiftBox() {
  int n = (GlobalVariables::level - 1) % 5;
  if (n == 0) n = 5;
  Show(TapBlocker, n == 5);
  StartCoroutine(FillGiftBox(static_cast<float>(n)));
  Log::Debug(std::to_string(n));
}

Routine GiftBoxScript::FillGiftBox(float n) {
  Image* fill = nullptr;
  if (GiftBoxClosed)
    if (Object* bar = GiftBoxClosed->Child(0)) fill = bar->GetComponent<Image>();
  for (float t = 0; t <= 1; t += 0.05f) {
    if (fill) fill->fillAmount = Lerp(0.0f, n / 5, t);
    co_await WaitForSecondsRealtime(0.05f);
  }
  if (n == 5) {
    if (GiftBoxClosed)
      if (auto* opening = GiftBoxClosed->GetComponent<Animator>()) {
        opening->Play();
        opening->SetEnabled(true);
      }
    co_return;
  }
  co_await WaitForSecondsRealtime(1);
  GetObject().SetActive(false);
}

void GiftBoxScript::GiftBoxOpen() {
  Show(GiftBoxClosed, false);
  Show(GiftBoxOpened, true);
  Invoke([this] { SetReward(); }, 0.5f);
}

// The reward is the player's from the moment its card shows: granted and stored at once, so
// closing the game before COLLECT loses nothing. One draw per box, so one grant.
void GiftBoxScript::SetReward() {
  if (rewardType != 0) return;
  const int level = GlobalVariables::level;
  if (level == kFirstCarLevel || level == kSportsCarLevel) {
    rewardType = 1;
    RewardSprite = level == kFirstCarLevel && !RewardSprites.empty() ? RewardSprites[0] : SportsCarSprite;
  } else {
    rewardType = Random::Range(2, 6);
    const size_t index = static_cast<size_t>(rewardType - 1);
    RewardSprite = index < RewardSprites.size() ? RewardSprites[index] : nullptr;
  }
  GrantReward(rewardType);
  GlobalVariables::Save();
  GlobalVariables::Save2();
  if (Reward) {
    if (auto* picture = Reward->GetComponent<Image>()) picture->sprite = RewardSprite;
    Reward->SetActive(true);
  }
  Show(GiftBoxOpened, false);
}

// COLLECT puts the granted reward on show; the reward leaves the box with it, so a second tap
// shows nothing new.
void GiftBoxScript::OnRewardCollect() {
  ShowReward(std::exchange(rewardType, 0));
  GlobalVariables::Save();
  GlobalVariables::Save2();
  GetObject().SetActive(false);
}

int GiftBoxScript::CarWon() {
  const int level = GlobalVariables::level;
  return level == kFirstCarLevel ? kFirstCar : (level == kSportsCarLevel ? kSportsCar : -1);
}

void GiftBoxScript::GrantReward(int type) {
  using G = GlobalVariables;
  const int car = CarOrFirst(G::currentCar);
  switch (type) {
    case 1:
      if (const int won = CarWon(); won >= 0) {
        G::isCarUnlocked[static_cast<size_t>(won)] = true;
        G::currentCar = won;
        Log::Debug("Car Collected");
      }
      break;
    case 2: G::diamonds = SaturatingAdd(G::diamonds, kRewardDiamonds); break;
    case 3: G::coins = SaturatingAdd(G::coins, kRewardCoins); break;
    case 4: StepUpgrade(Upgrade::Speed, car, false); break;
    case 5: StepUpgrade(Upgrade::Fuel, car, false); break;
    default: break;
  }
}

void GiftBoxScript::ShowReward(int type) {
  switch (type) {
    case 1:
      if (const int won = CarWon(); won >= 0 && Player)
        if (Object* body = Player->Child(won)) body->SetActive(true);
      return;
    case 2:
      if (mc && mc->DiamondText) mc->DiamondText->text = FormatF0(static_cast<float>(GlobalVariables::diamonds));
      return;
    case 3:
    case 4:
    case 5:
      // Coins and upgrade levels decide what the start screen's upgrade panel offers.
      if (gc) gc->SetUpgradeText();
      return;
    default: return;
  }
}

void GiftBoxScript::DisableGiftBox() { GetObject().SetActive(false); }

}  // namespace brontor
