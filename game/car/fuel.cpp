#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace brontor {

namespace {
// An absolute amount, not a share of the tank: a quarter of car 0's, a twelfth of car 7's.
constexpr float kLowFuel = 25;
}  // namespace

// The car's fuel, which is also its health. Exactly one drain runs at a time: every start of a
// drain stops the one before it.
void MoveCar::StartHealthLoss() {
  StopDrain();
  drain_ = StartCoroutine(ManageHealth());
}

void MoveCar::StopDrain() {
  if (drain_) StopCoroutine(drain_);
  drain_ = {};
}

// The first deduction comes at once; the bar shows each value a game second after it.
Routine MoveCar::ManageHealth() {
  for (;;) {
    health -= healthDecrease;
    lastLoss = FuelLoss::Drain;
    co_await WaitForSeconds(1);
    ++timer;
    HealthSet();
    if (!drain_) co_return;  // stopped at zero
  }
}

void MoveCar::SetHealthMax() {
  health = maxHealth;
  StartHealthLoss();
  HealthSet();
}

void MoveCar::HealthSet() {
  // The fill is taken before the clamp; the bar itself shows at most a full tank.
  if (HealthBar && maxHealth > 0) HealthBar->fillAmount = health / maxHealth;
  if (health > maxHealth) health = maxHealth;
  const bool low = health <= kLowFuel;
  if (HealthBar) HealthBar->color = low ? Red : Green;
  if (BonnetSmoke) BonnetSmoke->SetActive(low);
  if (low) ++noOfLowHealth;
  if (health > 0) {
    gameOverAsked_ = false;
    return;
  }
  // Once per crossing of zero: two contacts in one physics step must not start two endings.
  StopDrain();
  if (gameOverAsked_) return;
  gameOverAsked_ = true;
  ++gameOverRequests_;
  if (gc) gc->GameOver();
}

}  // namespace brontor
