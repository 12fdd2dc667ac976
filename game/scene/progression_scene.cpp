/*
 * Builds the upgrade cards, garage, car details, daily reward and feedback panels, and the gift
 * box when its panel exists, then connects them to the two objects that run them. Each Wire
 * function follows the same path: a builder creates the widgets and returns pointers to them, the
 * pointers are copied into the fields of the controller or garage, and button clicks are bound to
 * their methods. The HUD and the player's car have to be built first, since their objects are
 * handed on here. The panels go under the HUD canvas before the control choice is moved to the end
 * of its children.
 */
#include "game/scene/progression_scene.h"

#include "game/car/move_car.h"
#include "game/garage/car_shop_manager.h"
#include "game/run/game_controller.h"
#include "game/scene/daily_reward_panel.h"
#include "game/scene/garage_panel.h"
#include "game/scene/gift_box_panel.h"
#include "game/scene/hud.h"
#include "game/scene/player_car.h"
#include "game/scene/ui_kit.h"
#include "game/scene/upgrade_panel.h"
#include "game/state/global_variables.h"

namespace brontor {

using namespace ui_kit;

namespace {

// The lambda reads currentCar whenever it is called, so the cards can follow a change of car
// without being built again.
void WireStartScreenUpgrades(Engine& e, const Hud& hud, GameController& gc) {
  // The start screen sells for the car in use.
  UpgradeCards cards = BuildUpgradeCards(e, hud.UpgradePanel, {0, 0}, UpgradeFieldNames::RunController,
                                         [] { return GlobalVariables::currentCar; });
  gc.speedUpgradeText = cards.speed.price;
  gc.fuelUpgradeText = cards.fuel.price;
  gc.SpeedUpgradeButton = cards.speed.button;
  gc.FuelUpgradeButton = cards.fuel.button;
  gc.SpeedLevelImage = cards.speed.bar;
  gc.FuelLevelImage = cards.fuel.bar;
  gc.totalCoinsText = hud.totalCoinsText;
  OnClick(cards.speed.button, &gc, &GameController::OnSpeedUpgradeClick);
  OnClick(cards.fuel.button, &gc, &GameController::OnFuelUpgradeClick);
}

void WireGarage(Engine& e, CarShopManager& garage, const PlayerCarParts& car, const Hud& hud, GameController& gc) {
  GaragePanelParts shop = BuildGaragePanel(e, hud.canvas);
  // The details panel keeps the lambda after this function returns, so it captures a handle by
  // value instead of the garage reference. If the handle tests empty, the lambda answers car 0.
  Ref<CarShopManager> shown(&garage);
  CarDetailsParts details = BuildCarDetailsPanel(e, hud.canvas, [shown] { return shown ? shown->carSelected : 0; });
  garage.Player = car.car;
  garage.mc = car.moveCar;
  garage.gc = &gc;
  garage.CarShopPanel = shop.CarShopPanel;
  garage.OkButton = shop.OkButton;
  garage.ControlPanel = hud.ControlOptionPanel;
  garage.MusicButton = e.FindAny("MusicButton");
  // The tile's index is also the car number given to OnCarClick: tile 3 reports car 3. Tiles must
  // therefore stay in the order of the car bodies.
  for (int i = 0; i < 8; ++i) {
    garage.CarIamges[static_cast<size_t>(i)] = shop.tiles[static_cast<size_t>(i)];
    OnClick(shop.tileButtons[static_cast<size_t>(i)], &garage, &CarShopManager::OnCarClick, i);
  }
  garage.CarDetailsPanel = details.CarDetailsPanel;
  garage.CarImage = details.CarImage;
  garage.UnlockButton = details.UnlockButton;
  garage.SpeedUpgradeButton = details.upgrades.speed.button;
  garage.FuelUpgradeButton = details.upgrades.fuel.button;
  garage.SpeedLevelImage = details.upgrades.speed.bar;
  garage.FuelLevelImage = details.upgrades.fuel.bar;
  garage.SpeedUpgradeText = details.upgrades.speed.price;
  garage.FuelUpgradeText = details.upgrades.fuel.price;
  garage.TotalCoinsText = details.TotalCoinsText;
  garage.NoDiamondPanel = details.NoDiamondPanel;
  OnClick(shop.okButton, &garage, &CarShopManager::OnOkayButtonPress);
  OnClick(shop.controlButton, &garage, &CarShopManager::OnControlButtonClicked);
  OnClick(details.unlockButton, &garage, &CarShopManager::OnCarUnlockClick);
  OnClick(details.okButton, &garage, &CarShopManager::OnCarDetailsOkClick);
  OnClick(details.backButton, &garage, &CarShopManager::OnCarDetailsBackClick);
  OnClick(details.upgrades.speed.button, &garage, &CarShopManager::OnSpeedUpgradeClick);
  OnClick(details.upgrades.fuel.button, &garage, &CarShopManager::OnFuelUpgradeClick);
  OnClick(details.noDiamondButton, &garage, &CarShopManager::NoDiamondPanelNoClick);
  // HomeButton itself must be set; if it carries no Button component, the click is left unbound.
  if (auto* home = hud.HomeButton->GetComponent<Button>()) OnClick(home, &garage, &CarShopManager::OnHomeButtonPress);
}

void WireDailyReward(Engine& e, const Hud& hud, GameController& gc) {
  DailyRewardParts daily = BuildDailyRewardPanel(e, hud.canvas);
  gc.DailyRewardPanel = daily.DailyRewardPanel;
  // Days count from 1 but the arrays from 0: day 3 uses slot 2 and passes 3 to the handler. A
  // day's tile and its claim button do the same thing.
  for (int day = 1; day <= 7; ++day) {
    const auto i = static_cast<size_t>(day - 1);
    OnClick(daily.dayButtons[i], &gc, &GameController::OnDailyRewardClicked, day);
    OnClick(daily.claimButtons[i], &gc, &GameController::OnDailyRewardClicked, day);
  }
  FeedbackParts feedback = BuildFeedbackPanel(e, hud.canvas);
  gc.FeedbackPanel = feedback.FeedbackPanel;
  OnClick(feedback.sendButton, &gc, &GameController::OnFeedbackSendClick);
  OnClick(feedback.laterButton, &gc, &GameController::OnFeedBackLaterClicked);
}

}  // namespace

void BuildProgression(Engine& e, CarShopManager& garage, const PlayerCarParts& car, const Hud& hud, GameController& gc) {
  WireStartScreenUpgrades(e, hud, gc);
  // GiftBoxPanel must be assigned before this call, or the gift box is skipped.
  if (gc.GiftBoxPanel) BuildGiftBox(e, gc.GiftBoxPanel.Get(), car.car, car.moveCar, &gc);
  WireGarage(e, garage, car, hud, gc);
  WireDailyReward(e, hud, gc);
  // The garage opens the control choice over itself.
  hud.ControlOptionPanel->SetSiblingIndex(hud.canvas->ChildCount());
}

}  // namespace brontor
