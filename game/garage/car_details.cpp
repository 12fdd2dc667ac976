#include "game/garage/car_shop_manager.h"

#include "game/car/move_car.h"
#include "game/run/display_format.h"
#include "game/run/design_event.h"
#include "game/run/game_controller.h"
#include "game/run/upgrade_rule.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

void ShowChild(Image* holder, int child, bool shown) {
  if (holder)
    if (Object* o = holder->GetObject().Child(child)) o->SetActive(shown);
}

bool Unlocked(int car) { return GlobalVariables::isCarUnlocked[static_cast<size_t>(car)]; }

}  // namespace

void CarShopManager::OnCarClick(int n) {
  SendDesignEvent(GetEngine(), "OnCarClicked", static_cast<float>(n));
  // Every per-car table stops at car 7: a number past them selects car 0.
  carSelected = CarOrFirst(n);
  SetCarDetails();
}

void CarShopManager::SetCarDetails() {
  if (CarDetailsPanel) CarDetailsPanel->SetActive(true);
  unlockPending = false;
  SetDetailsFunction(carSelected);
  Log::Debug("Car Selected :" + std::to_string(carSelected));
}

void CarShopManager::SetDetailsFunction(int n) {
  Log::Debug(std::string("Car unlocked 0 is") + (Unlocked(n) ? "True" : "False"));
  HideBodiesAndOutlines();
  if (CarImage)
    if (Object* tile = CarIamges[static_cast<size_t>(n)].Get())
      if (auto* picture = tile->GetComponent<Image>()) CarImage->sprite = picture->sprite;
  if (Unlocked(n)) {
    SendDesignEvent(GetEngine(), "CarIsUnlocked", static_cast<float>(n));
    for (int child : {0, 1, 2}) ShowChild(CarImage.Get(), child, false);
    if (UnlockButton) UnlockButton->SetActive(false);
    SetUpgradeText(carSelected);
    return;
  }
  SendDesignEvent(GetEngine(), "CarIsLocked", static_cast<float>(n));
  ShowChild(CarImage.Get(), 0, true);
  if (CarImage)
    if (Object* price = CarImage->GetObject().Child(1)) {
      if (auto* text = price->GetComponentInChildren<Text>(true)) text->text = std::to_string(DiamondsRequired(n));
      price->SetActive(true);
    }
  ShowChild(CarImage.Get(), 2, true);
  if (UnlockButton) UnlockButton->SetActive(true);
  if (SpeedUpgradeButton) SpeedUpgradeButton->SetInteractable(false);
  if (FuelUpgradeButton) FuelUpgradeButton->SetInteractable(false);
  // The bars show what this car would bring, not the car looked at before.
  if (SpeedLevelImage) SpeedLevelImage->fillAmount = UpgradeFill(Upgrade::Speed, n);
  if (FuelLevelImage) FuelLevelImage->fillAmount = UpgradeFill(Upgrade::Fuel, n);
}

void CarShopManager::OnCarUnlockClick() {
  using G = GlobalVariables;
  SendDesignEvent(GetEngine(), "OnCarUnlockClicked", static_cast<float>(G::currentCar));
  const int32_t price = DiamondsRequired(carSelected);
  if (G::diamonds < price) {
    const int car = CarOrFirst(G::currentCar);
    SetOutline(car, true);
    ShowBody(car);
    Log::Debug("Not enough diamonds");
    NotEnoughDiamondsPanel();
    return;
  }
  if (UnlockButton) UnlockButton->SetActive(false);
  // The shade and price go with the lock, so the picture reads as the car now owned.
  for (int child : {0, 1, 2}) ShowChild(CarImage.Get(), child, false);
  G::isCarUnlocked[static_cast<size_t>(carSelected)] = true;
  G::diamonds -= price;
  if (auto* analytics = GetEngine().GetService<Analytics>())
    analytics->ResourceEvent("sink", "Diamond", static_cast<float>(price), "Pickup", "1");
  G::currentCar = carSelected;
  Drive(carSelected);
  if (mc && mc->DiamondText) mc->DiamondText->text = FormatF0(static_cast<float>(G::diamonds));
  SetOutline(carSelected, true);
  MarkUnlocked(carSelected);
  SetUpgradeText(carSelected);
  unlockPending = true;
}

void CarShopManager::OnCarDetailsOkClick() {
  SendDesignEvent(GetEngine(), "CarDetailsOkClick", 1);
  if (Unlocked(carSelected)) {
    GlobalVariables::currentCar = carSelected;
    Drive(carSelected);
    SetOutline(carSelected, true);
  } else {
    ShowCarInUse();
  }
  if (CarDetailsPanel) CarDetailsPanel->SetActive(false);
  SetUpgradeText(carSelected);
  GlobalVariables::Save();
  GlobalVariables::Save2();
  unlockPending = false;
}

// Back puts the car in use back on show, and keeps an unlock made meanwhile: the car and the
// diamonds paid for it are stored together, before any other store could split them.
void CarShopManager::OnCarDetailsBackClick() {
  if (CarDetailsPanel) CarDetailsPanel->SetActive(false);
  ShowCarInUse();
  if (!unlockPending) return;
  unlockPending = false;
  GlobalVariables::Save();
  GlobalVariables::Save2();
}

void CarShopManager::SetUpgradeText(int n) {
  n = CarOrFirst(n);
  const UpgradePrices prices = ShowUpgrades({SpeedUpgradeText.Get(), FuelUpgradeText.Get(), TotalCoinsText.Get(),
                                             SpeedUpgradeButton.Get(), FuelUpgradeButton.Get(), SpeedLevelImage.Get(),
                                             FuelLevelImage.Get()},
                                            n);
  speedCost = prices.speed;
  fuelCost = prices.fuel;
  // A locked car cannot be upgraded, whatever the balance.
  if (!Unlocked(n)) {
    if (SpeedUpgradeButton) SpeedUpgradeButton->SetInteractable(false);
    if (FuelUpgradeButton) FuelUpgradeButton->SetInteractable(false);
  }
  Log::Debug("Total Coins are:" + std::to_string(GlobalVariables::coins));
  Log::Debug("Fuel Cost" + (fuelCost ? std::to_string(*fuelCost) : std::string(" none")));
  if (gc) gc->SetUpgradeText();
}

void CarShopManager::OnSpeedUpgradeClick() { BuyUpgradeClicked(Upgrade::Speed, "GarageSpeedUpgradeClicked"); }

void CarShopManager::OnFuelUpgradeClick() { BuyUpgradeClicked(Upgrade::Fuel, "GarageFuelUpgradeClicked"); }

void CarShopManager::BuyUpgradeClicked(Upgrade upgrade, const char* eventId) {
  Analytics* analytics = GetEngine().GetService<Analytics>();
  if (analytics) analytics->DesignEvent(eventId, 1);
  const bool bought = Unlocked(carSelected) && BuyUpgrade(upgrade, carSelected, analytics);
  SetUpgradeText(carSelected);
  if (bought) GlobalVariables::Save();
}

}  // namespace brontor
