#include "platform/services/attribution.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {

void AttributionService::Start(const AttributionConfig& config) {
  ++starts_;
  if (running_ && config == config_) return;
  running_ = true;
  config_ = config;
  OnStart(config);
}

void DesktopAttribution::OnStart(const AttributionConfig& config) {
  Log::Info("attribution: started" + (config.appId.empty() ? std::string(" (no app id is set)") : " for app id " + config.appId) +
            (config.debug ? ", debug on" : "") + "; a desktop install has nothing to attribute");
}

void AttributionConfiguration::Start() {
  if (auto* service = GetEngine().GetService<AttributionService>()) service->Start(config);
}

}  // namespace brontor
