#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/state/global_variables.h"
#include "platform/core/component.h"

namespace brontor {

class Button;
class GameController;
class Image;
class MoveCar;
class Text;
enum class Upgrade;
struct PushOpenedResult;

// The garage: the player picks the car to drive, unlocks cars with diamonds and upgrades any
// owned car. Its creation step is the first thing every scene load does with the save files:
// the version check, then records 1 and 2, so that everything created after it (the ads
// gateway's launch-time store of record 2 above all) works on the player's stored progress.
// When the scene starts it puts the car in use on the road.
class CarShopManager : public ComponentT<CarShopManager> {
 public:
  // Children 0 to 7 of the player object are the car bodies.
  Ref<Object> Player;
  Ref<Object> CarShopPanel;
  Ref<Object> NoDiamondPanel;
  Ref<Object> OkButton;
  Ref<Object> MusicButton;
  Ref<Object> CarDetailsPanel;
  Ref<Object> UnlockButton;
  Ref<MoveCar> mc;
  // The tiles, in car order. Children 0 and 1 of a tile mark it locked.
  std::array<Ref<Object>, kCarCount> CarIamges;
  Ref<Button> FuelUpgradeButton;
  Ref<Button> SpeedUpgradeButton;
  Ref<Image> FuelLevelImage;
  Ref<Image> SpeedLevelImage;
  Ref<Text> FuelUpgradeText;
  Ref<Text> SpeedUpgradeText;
  Ref<Text> TotalCoinsText;
  // The details' large picture; its children 0 to 2 mark a locked car, child 1 shows the price.
  Ref<Image> CarImage;
  Ref<GameController> gc;
  Ref<Object> ControlPanel;

  // The car whose details are shown.
  int carSelected = 0;

  void Awake() override;
  void Start() override;

  void OnHomeButtonPress();
  void OnOkayButtonPress();
  void OnCarClick(int n);
  void OnCarUnlockClick();
  void OnCarDetailsOkClick();
  void OnCarDetailsBackClick();
  void NoDiamondPanelNoClick();
  void OnSpeedUpgradeClick();
  void OnFuelUpgradeClick();
  void OnControlButtonClicked();
  // Redraws the garage's upgrade panel for car n, and the start screen's with it.
  void SetUpgradeText(int n);

  // Diamonds that unlock a car.
  static int32_t DiamondsRequired(int car);
  bool IsOpen() const;

  // Registered with the push service: reports a notification the player opened.
  static void HandleNotificationOpened(const PushOpenedResult& result);

 private:
  void SetCarDetails();
  void SetDetailsFunction(int n);
  void NotEnoughDiamondsPanel();
  void HideBodiesAndOutlines();
  void SetOutline(int car, bool on);
  void ShowBody(int car);
  // Makes the car the one in use on the road: its body and its own gauges and effects.
  void Drive(int car);
  // The outline and body of the car in use, as the garage shows them when nothing is open.
  void ShowCarInUse();
  void MarkUnlocked(int car);
  void BuyUpgradeClicked(Upgrade upgrade, const char* eventId);

  static constexpr std::array<int32_t, kCarCount> diamondsRequired = {0, 50, 100, 200, 500, 2000, 5000, 10000};
  std::optional<int32_t> speedCost;
  std::optional<int32_t> fuelCost;
  // An unlock made since the details opened, stored when they close however they close.
  bool unlockPending = false;
};

}  // namespace brontor
