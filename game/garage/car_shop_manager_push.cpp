#include "game/garage/car_shop_manager.h"

#include "platform/core/engine.h"
#include "platform/services/analytics.h"

namespace brontor {

void CarShopManager::HandleNotificationOpened(const PushOpenedResult& result) {
  if (!Engine::HasCurrent()) return;
  if (auto* analytics = Engine::Current().GetService<Analytics>()) analytics->DesignEvent("NotificationOpened", 1);
}

}  // namespace brontor
