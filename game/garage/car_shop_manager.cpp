#include "game/garage/car_shop_manager.h"

#include "game/car/move_car.h"
#include "game/services/push_startup.h"
#include "game/state/global_variables.h"

namespace brontor {

void CarShopManager::Awake() {
  GlobalVariables::CheckSaveVersion();
  GlobalVariables::Load();
  GlobalVariables::Load2();
}

void CarShopManager::Start() {
  GlobalVariables::isCarUnlocked[0] = true;
  const int car = GlobalVariables::currentCar;
  if (Object* player = Player.Get())
    for (int i = 0; i < 8 && i < player->ChildCount(); ++i) player->Child(i)->SetActive(i == car);
  if (mc) mc->SetCarParticleUI(car);
  StartPushNotifications(GetEngine());
}

}  // namespace brontor
