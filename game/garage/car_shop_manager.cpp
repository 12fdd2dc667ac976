#include "game/garage/car_shop_manager.h"

#include "game/state/global_variables.h"

namespace brontor {

void CarShopManager::Awake() {
  GlobalVariables::CheckSaveVersion();
  GlobalVariables::Load();
  GlobalVariables::Load2();
}

}  // namespace brontor
