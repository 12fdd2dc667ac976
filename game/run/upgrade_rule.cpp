#include "game/run/upgrade_rule.h"

#include <limits>

#include "game/run/display_format.h"
#include "game/state/global_variables.h"
#include "platform/services/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

// A free step passes the bought cap (a speed reward takes 120 to 126, then 132.3), as far as a car
// still plays.
constexpr UpgradeRule kSpeedRule{1, kMaxCarSpeed, kMaxRewardCarSpeed};
constexpr UpgradeRule kFuelRule{0, kMaxCarFuel, kMaxRewardCarFuel};

void SetInteractable(Button* button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

const UpgradeRule& RuleOf(Upgrade upgrade) { return upgrade == Upgrade::Speed ? kSpeedRule : kFuelRule; }

std::optional<int32_t> UpgradePrice(int32_t level) {
  // Any level past 30 is far beyond the largest balance too; up to there 64 bits hold the price.
  if (level < 0 || level > 30) return std::nullopt;
  const int64_t price = (int64_t{1} << level) * 100;
  if (price > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(price);
}

std::string UpgradeLabel(std::optional<int32_t> price) {
  return price ? "Upgrade $" + std::to_string(*price) : std::string("Price too high");
}

int32_t& UpgradeLevel(Upgrade upgrade, int car) {
  auto& levels = upgrade == Upgrade::Speed ? GlobalVariables::carSpeed : GlobalVariables::carFuel;
  return levels[static_cast<size_t>(car)];
}

float& UpgradeValue(Upgrade upgrade, int car) {
  return GlobalVariables::carProperties[static_cast<size_t>(car)][static_cast<size_t>(RuleOf(upgrade).column)];
}

float UpgradeFill(Upgrade upgrade, int car) { return UpgradeValue(upgrade, car) / RuleOf(upgrade).cap; }

bool CanBuyUpgrade(Upgrade upgrade, int car) {
  const std::optional<int32_t> price = UpgradePrice(UpgradeLevel(upgrade, car));
  return price && *price <= GlobalVariables::coins && UpgradeValue(upgrade, car) < RuleOf(upgrade).cap;
}

float StepValue(float value) { return value + value * 0.05f; }

void StepUpgrade(Upgrade upgrade, int car, bool capped) {
  UpgradeLevel(upgrade, car) += 1;
  float& value = UpgradeValue(upgrade, car);
  value = StepValue(value);
  const float cap = capped ? RuleOf(upgrade).cap : RuleOf(upgrade).rewardCap;
  if (value > cap) value = cap;
}

bool BuyUpgrade(Upgrade upgrade, int car, Analytics* analytics) {
  if (!CanBuyUpgrade(upgrade, car)) return false;
  const int32_t price = *UpgradePrice(UpgradeLevel(upgrade, car));
  GlobalVariables::coins -= price;
  if (analytics) analytics->ResourceEvent("sink", "Coins", static_cast<float>(price), "Pickup", "2");
  StepUpgrade(upgrade, car, true);
  return true;
}

UpgradePrices ShowUpgrades(const UpgradePanelView& view, int car) {
  const UpgradePrices prices{UpgradePrice(UpgradeLevel(Upgrade::Speed, car)), UpgradePrice(UpgradeLevel(Upgrade::Fuel, car))};
  if (view.speedLabel) view.speedLabel->text = UpgradeLabel(prices.speed);
  if (view.fuelLabel) view.fuelLabel->text = UpgradeLabel(prices.fuel);
  if (view.coinsLabel) view.coinsLabel->text = FormatCoins(GlobalVariables::coins);
  SetInteractable(view.speedButton, CanBuyUpgrade(Upgrade::Speed, car));
  SetInteractable(view.fuelButton, CanBuyUpgrade(Upgrade::Fuel, car));
  if (view.fuelBar) view.fuelBar->fillAmount = UpgradeFill(Upgrade::Fuel, car);
  if (view.speedBar) view.speedBar->fillAmount = UpgradeFill(Upgrade::Speed, car);
  return prices;
}

}  // namespace brontor
