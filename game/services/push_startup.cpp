#include "game/services/push_startup.h"

#include "game/garage/car_shop_manager.h"
#include "platform/core/engine.h"
#include "platform/services/analytics.h"
#include "platform/services/push.h"
#include "platform/services/settings.h"

namespace brontor {

void StartPushNotifications(Engine& engine) {
  auto* push = engine.GetService<PushService>();
  if (!push || push->Started()) return;
  // Opened notifications are reported to analytics. The ad gateway starts it as it is created,
  // before any scene start; this only makes sure, and changes nothing when it has.
  if (auto* analytics = engine.GetService<Analytics>()) analytics->Initialize();
  push->StartInit(SettingsOf(engine).push.appId);
  push->SetNotificationOpenedHandler(CarShopManager::HandleNotificationOpened);
  push->EndInit();
  push->SetInFocusDisplaying(InFocusDisplay::Notification);
}

}  // namespace brontor
