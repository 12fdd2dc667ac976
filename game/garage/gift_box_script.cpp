#include "game/garage/gift_box_script.h"

#include <utility>

#include "game/car/move_car.h"
#include "game/run/display_format.h"
#include "game/run/game_controller.h"
#include "game/run/upgrade_rule.h"
#include "game/state/global_variables.h"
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

void GiftBoxScript::SetReward() {
  const int level = GlobalVariables::level;
  if (level == kFirstCarLevel || level == kSportsCarLevel) {
    rewardType = 1;
    RewardSprite = level == kFirstCarLevel && !RewardSprites.empty() ? RewardSprites[0] : SportsCarSprite;
  } else {
    rewardType = Random::Range(2, 6);
    const size_t index = static_cast<size_t>(rewardType - 1);
    RewardSprite = index < RewardSprites.size() ? RewardSprites[index] : nullptr;
  }
  if (Reward) {
    if (auto* picture = Reward->GetComponent<Image>()) picture->sprite = RewardSprite;
    Reward->SetActive(true);
  }
  Show(GiftBoxOpened, false);
}

// The reward is taken off the box as it is granted, so a second tap finds nothing to grant.
void GiftBoxScript::OnRewardCollect() {
  GrantReward(std::exchange(rewardType, 0));
  GlobalVariables::Save();
  GlobalVariables::Save2();
  GetObject().SetActive(false);
}

void GiftBoxScript::GrantReward(int type) {
  using G = GlobalVariables;
  const int car = CarOrFirst(G::currentCar);
  switch (type) {
    case 1: {
      const int won = G::level == kFirstCarLevel ? kFirstCar : (G::level == kSportsCarLevel ? kSportsCar : -1);
      if (won < 0) return;
      G::isCarUnlocked[static_cast<size_t>(won)] = true;
      G::currentCar = won;
      if (Player)
        if (Object* body = Player->Child(won)) body->SetActive(true);
      Log::Debug("Car Collected");
      return;
    }
    case 2:
      G::diamonds += 10;
      if (mc && mc->DiamondText) mc->DiamondText->text = FormatF0(static_cast<float>(G::diamonds));
      return;
    case 3: G::coins += 500; break;
    case 4: StepUpgrade(Upgrade::Speed, car, false); break;
    case 5: StepUpgrade(Upgrade::Fuel, car, false); break;
    default: return;
  }
  // Coins and upgrade levels decide what the start screen's upgrade panel offers.
  if (gc) gc->SetUpgradeText();
}

void GiftBoxScript::DisableGiftBox() { GetObject().SetActive(false); }

}  // namespace brontor
