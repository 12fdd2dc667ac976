#include "game/car/car_effects.h"
#include "game/car/move_car.h"
#include "game/road/placed_copy.h"
#include "game/run/display_format.h"
#include "game/run/game_controller.h"
#include "game/state/global_variables.h"
#include "game/state/saturating.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace brontor {

namespace {

constexpr int kCoinWorth = 5;
constexpr float kBoostFactor = 1.25f;
// At this speed or above a boost adds nothing, though it still runs and still counts as nitro.
constexpr float kBoostSpeedLimit = 120;
constexpr float kBoostSeconds = 5;
static_assert(kBoostSpeedLimit * kBoostFactor == MoveCar::kTopSpeed);

}  // namespace

void MoveCar::PickHealth(Object& pickup) {
  ++noOfHealthPickup;
  PlaySound(HealthSound);
  health = maxHealth;
  HealthSet();
  if (Effects) Effects->Picked(PickupKind::Fuel, pickup.transform.Position());
  GetEngine().Destroy(&pickup);
  // The search may find the touched can again, which stays in the scene until the frame ends.
  GetEngine().Destroy(GetEngine().FindWithTag("HealthPickup"));
}

void MoveCar::PickNitro(Object& pickup) {
  ++noOfNitroPickup;
  PlaySound(NitroSound);
  if (Effects) Effects->Picked(PickupKind::Nitro, pickup.transform.Position());
  GetEngine().Destroy(&pickup);
  StartCoroutine(BoostSpeed());
}

// The tag sits on the coin's collider child; the coin is its parent. A collider that is itself
// the placed coin, or has no parent, is the whole coin.
void MoveCar::PickCoin(Object& collider) {
  Object* coin = (!IsPlacedCopy(collider) && collider.Parent()) ? collider.Parent() : &collider;
  if (Effects) Effects->Picked(PickupKind::Coin, coin->transform.Position());
  GetEngine().Destroy(coin);
  if (gc) ++gc->coinPickedCount;
  GlobalVariables::coins = SaturatingAdd(GlobalVariables::coins, kCoinWorth);
  PlaySound(CoinSound);
  if (totalCoinsText) totalCoinsText->text = FormatCoins(GlobalVariables::coins);
}

void MoveCar::PickDiamond(Object& pickup, int worth, const AudioClipPtr& sound) {
  if (Effects) Effects->Picked(worth > 1 ? PickupKind::DiamondBig : PickupKind::Diamond, pickup.transform.Position());
  GetEngine().Destroy(&pickup);
  noOfDiamondPickup += worth;
  GlobalVariables::diamonds = SaturatingAdd(GlobalVariables::diamonds, worth);
  PlaySound(sound);
  if (DiamondText) DiamondText->text = FormatF0(static_cast<float>(GlobalVariables::diamonds));
}

// Each pickup runs its own boost, remembering the speed it found: a second boost started during
// the first remembers the boosted speed and restores it when it ends.
Routine MoveCar::BoostSpeed() {
  if (BoostEffect) BoostEffect->SetActive(true);
  const float normalSpeed = moveSpeed;
  if (moveSpeed < kBoostSpeedLimit) moveSpeed *= kBoostFactor;
  co_await WaitForSeconds(kBoostSeconds);
  moveSpeed = normalSpeed;
  if (BoostEffect) BoostEffect->SetActive(false);
}

}  // namespace brontor
