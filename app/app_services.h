#pragma once

#include <memory>

#include "app/command_line.h"
#include "platform/core/engine.h"
#include "platform/services/service_callbacks.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"

namespace brontor {

// The outside services of one game process, registered with the engine under their interfaces
// so that the game's components find them with GetService. A window gets the desktop's own (the
// system browser); a headless run gets the quiet ones, which only record what they were asked.
class AppServices {
 public:
  // Reads the settings file of the data folder, so the data folder must be set by now. Adds
  // the callback queue to the frame: call it right after the input system is added.
  AppServices(Engine& engine, const Options& options);
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  const Settings& GetSettings() const { return settings_; }
  ServiceCallbacks& Callbacks() { return callbacks_; }
  UrlOpener& Urls() { return *urls_; }

  // "settings.json" in the data folder.
  static std::string SettingsPath();

 private:
  Engine& engine_;
  Settings settings_;
  ServiceCallbacks callbacks_;
  std::unique_ptr<UrlOpener> urls_;
};

}  // namespace brontor
