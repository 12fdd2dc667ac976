#include "app/app_services.h"

#include "platform/services/sdl_services.h"
#include "platform/storage/data_folder.h"

namespace brontor {

std::string AppServices::SettingsPath() { return DataFolder::Path() + "/settings.json"; }

AppServices::AppServices(Engine& engine, const Options& options) : engine_(engine), settings_(LoadSettings(SettingsPath())) {
  const bool windowed = !options.headless;
  if (windowed)
    urls_ = std::make_unique<SdlUrlOpener>();
  else
    urls_ = std::make_unique<NullUrlOpener>();
  engine_.AddSystem(&callbacks_);
  engine_.RegisterService<ServiceCallbacks>(&callbacks_);
  engine_.RegisterService<Settings>(&settings_);
  engine_.RegisterService<UrlOpener>(urls_.get());
}

AppServices::~AppServices() { engine_.RemoveSystem(&callbacks_); }

}  // namespace brontor
