#pragma once

#include <string>

#include "platform/core/component.h"

namespace brontor {

struct AttributionConfig {
  std::string appId;
  std::string devKey;
  bool debug = false;
  bool operator==(const AttributionConfig&) const = default;
};

// The install-attribution service. No game code calls it: its configuration component in the
// scene starts it. Starting it again with the same configuration changes nothing, as the
// vendors' SDKs do; every implementation counts the starts.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  void Start(const AttributionConfig& config);
  int Starts() const { return starts_; }
  bool Running() const { return running_; }
  const AttributionConfig& Config() const { return config_; }

 protected:
  // Only when the configuration is new.
  virtual void OnStart(const AttributionConfig& config) {}

 private:
  AttributionConfig config_;
  int starts_ = 0;
  bool running_ = false;
};

// The desktop installs nothing from a store: the stand-in says what it was given.
class DesktopAttribution final : public AttributionService {
 protected:
  void OnStart(const AttributionConfig& config) override;
};

// Tests: silent.
class NullAttribution final : public AttributionService {};

// The attribution service's own configuration component, carried by the scene: it starts the
// service with its configuration each time the scene starts.
class AttributionConfiguration : public ComponentT<AttributionConfiguration> {
 public:
  AttributionConfig config;
  void Start() override;
};

}  // namespace brontor
