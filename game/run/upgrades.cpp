#include "game/run/game_controller.h"

#include "game/run/upgrade_rule.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/services/analytics.h"

namespace brontor {

void GameController::SetUpgradeText() {
  const UpgradePrices prices =
      ShowUpgrades({speedUpgradeText.Get(), fuelUpgradeText.Get(), totalCoinsText.Get(), SpeedUpgradeButton.Get(),
                    FuelUpgradeButton.Get(), SpeedLevelImage.Get(), FuelLevelImage.Get()},
                   CarOrFirst(GlobalVariables::currentCar));
  speedCost = prices.speed;
  fuelCost = prices.fuel;
}

void GameController::OnSpeedUpgradeClick() { BuyUpgradeClicked(Upgrade::Speed, "InGameSpeedUpgradeClicked"); }

void GameController::OnFuelUpgradeClick() { BuyUpgradeClicked(Upgrade::Fuel, "InGameFuelUpgradeClicked"); }

// The balance and the cap are checked again here: a button may still show a state from before
// the balance last changed.
void GameController::BuyUpgradeClicked(Upgrade upgrade, const char* eventId) {
  Analytics* analytics = GetEngine().GetService<Analytics>();
  if (analytics) analytics->DesignEvent(eventId, 1);
  const bool bought = BuyUpgrade(upgrade, CarOrFirst(GlobalVariables::currentCar), analytics);
  SetUpgradeText();
  if (bought) GlobalVariables::Save();
}

}  // namespace brontor
