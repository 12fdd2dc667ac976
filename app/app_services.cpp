#include "app/app_services.h"

#include "platform/sdl/sdl_services.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_access.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_clipboard.h"
#include "platform/web/browser_services.h"
#endif

namespace brontor {

std::string AppServices::SettingsPath() { return DataFolder::Path() + "/settings.json"; }
std::string AppServices::AnalyticsPath() { return DataFolder::Path() + "/analytics.jsonl"; }

AppServices::AppServices(Engine& engine, const Options& options, Preferences& preferences)
    : engine_(engine), settings_(LoadSettings(SettingsPath())) {
  player_ = std::make_unique<PlayerSettings>(&preferences, settings_.graphics.quality);
  if (options.headless) {
    urls_ = std::make_unique<NullUrlOpener>();
    clipboard_ = std::make_unique<NullClipboard>();
    haptics_ = std::make_unique<QuietHaptics>();
  } else {
#ifdef __EMSCRIPTEN__
    urls_ = std::make_unique<BrowserUrlOpener>();
    // SDL keeps a page's clipboard text to itself; the browser's own takes it out of the page.
    clipboard_ = std::make_unique<BrowserClipboard>();
    haptics_ = std::make_unique<BrowserHaptics>();
#else
    urls_ = std::make_unique<SdlUrlOpener>();
    clipboard_ = std::make_unique<SdlClipboard>();
    haptics_ = std::make_unique<SdlRumble>();
#endif
  }
  // Where nothing can be stored this launch, the record stays in memory, as quietly as the saves.
  analytics_ = std::make_unique<AnalyticsRecord>(SaveAccess::StoresOff() ? "" : AnalyticsPath());
  rating_ = std::make_unique<DesktopRating>(preferences, settings_, *urls_, callbacks_,
                                            [&engine] { return MinutesNow(engine); });
  share_ = std::make_unique<DesktopShare>(*clipboard_);
  systemShare_ = share_.get();
#ifdef __EMSCRIPTEN__
  if (!options.headless) {
    platformShare_ = std::make_unique<BrowserShare>(*share_, callbacks_);
    systemShare_ = platformShare_.get();
  }
#endif

  engine_.AddSystem(&callbacks_);
  engine_.RegisterService<ServiceCallbacks>(&callbacks_);
  engine_.RegisterService<Settings>(&settings_);
  engine_.RegisterService<PlayerSettings>(player_.get());
  engine_.RegisterService<UrlOpener>(urls_.get());
  engine_.RegisterService<Clipboard>(clipboard_.get());
  engine_.RegisterService<Analytics>(analytics_.get());
  engine_.RegisterService<RatingService>(rating_.get());
  // The scene's prompt and sheet find the desktop services by their own types.
  engine_.RegisterService<DesktopRating>(rating_.get());
  engine_.RegisterService<ShareService>(systemShare_);
  engine_.RegisterService<DesktopShare>(share_.get());
  engine_.RegisterService<PushService>(&push_);
  engine_.RegisterService<AttributionService>(&attribution_);
  engine_.RegisterService<Haptics>(haptics_.get());
  // Ads are simulated headless too, so that tests can choose how they behave (--ads).
  SimulatedAdMode mode = SimulatedAdMode::Ready;
  ParseAdMode(options.ads, mode);
  ads_ = std::make_unique<SimulatedAdService>(callbacks_, mode);
  engine_.AddSystem(ads_.get());
  engine_.RegisterService<AdService>(ads_.get());
}

AppServices::~AppServices() {
  engine_.RemoveSystem(ads_.get());
  engine_.RemoveSystem(&callbacks_);
}

}  // namespace brontor
