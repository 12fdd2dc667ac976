#include "game/garage/car_shop_manager.h"

#include "game/services/push_startup.h"
#include "game/state/global_variables.h"

namespace brontor {

void CarShopManager::Awake() {
  GlobalVariables::CheckSaveVersion();
  GlobalVariables::Load();
  GlobalVariables::Load2();
}

void CarShopManager::Start() { StartPushNotifications(GetEngine()); }

}  // namespace brontor
