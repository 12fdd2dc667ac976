#include "game/garage/car_shop_manager.h"

#include "game/car/move_car.h"
#include "game/run/design_event.h"
#include "game/run/game_controller.h"
#include "game/services/push_startup.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/services/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"

namespace brontor {
namespace {

void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

int32_t CarShopManager::DiamondsRequired(int car) { return diamondsRequired[static_cast<size_t>(CarOrFirst(car))]; }

bool CarShopManager::IsOpen() const { return CarShopPanel && CarShopPanel->ActiveSelf(); }

void CarShopManager::Awake() {
  GlobalVariables::CheckSaveVersion();
  GlobalVariables::Load();
  GlobalVariables::Load2();
  for (int i = 0; i < kCarCount; ++i) {
    if (GlobalVariables::isCarUnlocked[static_cast<size_t>(i)]) MarkUnlocked(i);
    SetOutline(i, false);
  }
  Engine& engine = GetEngine();
  engine.screen.sleepTimeout = ScreenSettings::kNeverSleep;
  if (auto* physics = engine.GetService<PhysicsWorld>()) physics->SetAutoSyncTransforms(false);
}

void CarShopManager::Start() {
  GlobalVariables::isCarUnlocked[0] = true;
  HideBodiesAndOutlines();
  const int car = CarOrFirst(GlobalVariables::currentCar);
  Drive(car);
  SetOutline(car, true);
  StartPushNotifications(GetEngine());
}

void CarShopManager::OnHomeButtonPress() {
  Show(CarShopPanel, true);
  SendDesignEvent(GetEngine(), "HomeButtonPressed", 1);
}

void CarShopManager::OnOkayButtonPress() {
  SendDesignEvent(GetEngine(), "GarageOkClick", 1);
  SendDesignEvent(GetEngine(), "PlayingWithCar", static_cast<float>(GlobalVariables::currentCar));
  Show(CarShopPanel, false);
}

void CarShopManager::NoDiamondPanelNoClick() {
  SendDesignEvent(GetEngine(), "NoDiamondPanelBackClick", 1);
  Show(NoDiamondPanel, false);
  Show(OkButton, true);
  Show(MusicButton, true);
}

void CarShopManager::OnControlButtonClicked() { Show(ControlPanel, true); }

void CarShopManager::NotEnoughDiamondsPanel() {
  SendDesignEvent(GetEngine(), "NoDiamondsPanelShown", 1);
  Show(NoDiamondPanel, true);
}

void CarShopManager::SetOutline(int car, bool on) {
  if (Object* tile = CarIamges[static_cast<size_t>(car)].Get())
    if (auto* outline = tile->GetComponent<Outline>()) outline->SetEnabled(on);
}

void CarShopManager::ShowBody(int car) {
  if (Player)
    if (Object* body = Player->Child(car)) body->SetActive(true);
}

void CarShopManager::HideBodiesAndOutlines() {
  for (int i = 0; i < kCarCount; ++i) {
    SetOutline(i, false);
    if (Player)
      if (Object* body = Player->Child(i)) body->SetActive(false);
  }
}

void CarShopManager::Drive(int car) {
  ShowBody(car);
  if (mc) mc->SetCarParticleUI(car);
}

void CarShopManager::ShowCarInUse() {
  HideBodiesAndOutlines();
  const int car = CarOrFirst(GlobalVariables::currentCar);
  SetOutline(car, true);
  ShowBody(car);
}

void CarShopManager::MarkUnlocked(int car) {
  Object* tile = CarIamges[static_cast<size_t>(car)].Get();
  if (!tile) return;
  if (auto* image = tile->GetComponent<Image>()) image->color = Color::White();
  for (int child : {0, 1})
    if (Object* mark = tile->Child(child)) mark->SetActive(false);
}

}  // namespace brontor
