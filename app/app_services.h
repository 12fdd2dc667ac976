#pragma once

#include <memory>

#include "app/command_line.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/services/analytics_record.h"
#include "platform/services/attribution.h"
#include "platform/services/clipboard.h"
#include "platform/services/desktop_rating.h"
#include "platform/services/desktop_share.h"
#include "platform/services/haptics.h"
#include "platform/services/player_settings.h"
#include "platform/services/push.h"
#include "platform/services/service_callbacks.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_ad_service.h"
#include "platform/services/url_opener.h"

namespace brontor {

// The outside services of one game process, registered with the engine under their interfaces
// so that the game's components find them with GetService. The desktop's own serve in the
// window and headless alike (the rating prompt and the share sheet are panels of the scene, the
// push and attribution stand-ins log, analytics keeps its record in the data folder, the ads are
// simulated with their cards); only what would leave the process (the system browser, the
// clipboard, the vibrator) is left out of headless runs, which record it instead. A page has the
// browser's own: new tabs for links, the phone's share sheet and vibrator.
class AppServices {
 public:
  // Reads the settings file of the data folder, so the data folder must be set by now. Adds
  // the callback queue to the frame: call it right after the input system is added.
  AppServices(Engine& engine, const Options& options, Preferences& preferences);
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  const Settings& GetSettings() const { return settings_; }
  PlayerSettings& GetPlayerSettings() { return *player_; }
  ServiceCallbacks& Callbacks() { return callbacks_; }
  UrlOpener& Urls() { return *urls_; }
  Clipboard& GetClipboard() { return *clipboard_; }
  AnalyticsRecord& GetAnalytics() { return *analytics_; }
  DesktopRating& Rating() { return *rating_; }
  // What the game shares through; the desktop's card (the scene's panel) is Card().
  ShareService& Share() { return *systemShare_; }
  DesktopShare& Card() { return *share_; }
  Haptics& GetHaptics() { return *haptics_; }
  PushService& Push() { return push_; }
  AttributionService& Attribution() { return attribution_; }
  SimulatedAdService& Ads() { return *ads_; }

  // "settings.json" in the data folder.
  static std::string SettingsPath();
  // "analytics.jsonl" in the data folder (the older part is "analytics.jsonl.1").
  static std::string AnalyticsPath();

 private:
  Engine& engine_;
  Settings settings_;
  std::unique_ptr<PlayerSettings> player_;
  ServiceCallbacks callbacks_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<AnalyticsRecord> analytics_;
  std::unique_ptr<DesktopRating> rating_;
  std::unique_ptr<DesktopShare> share_;
  // share_ itself, or the platform's sheet that falls back on it.
  std::unique_ptr<ShareService> platformShare_;
  ShareService* systemShare_ = nullptr;
  std::unique_ptr<Haptics> haptics_;
  DesktopPush push_{callbacks_};
  DesktopAttribution attribution_;
  std::unique_ptr<SimulatedAdService> ads_;
};

}  // namespace brontor
