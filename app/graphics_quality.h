#pragma once

#include "app/command_line.h"
#include "platform/core/engine.h"
#include "platform/services/settings.h"

namespace brontor {

class GlRenderer;

// Sets the renderer's quality as the settings ask: a fixed level, or (auto) the level chosen
// from the measured frame times and kept in the preferences. Runs driven through the channel
// draw at high unless the settings fix a level, so their pictures do not depend on the machine.
void ApplyGraphicsQuality(GlRenderer& renderer, Engine& engine, const Options& options);

// Keeps the renderer to the player's quality setting: applies it at once, and again at the start
// of the first frame after the player chose another (a settings panel switches it while the game
// runs). Other settings changing leave the renderer, and an automatic choice it is making, alone.
class GraphicsQualityFollower : public EngineSystem {
 public:
  GraphicsQualityFollower(GlRenderer& renderer, Engine& engine, const Options& options);
  ~GraphicsQualityFollower() override;
  GraphicsQualityFollower(const GraphicsQualityFollower&) = delete;
  GraphicsQualityFollower& operator=(const GraphicsQualityFollower&) = delete;

  void BeginFrame(Engine& engine) override;

 private:
  GlRenderer& renderer_;
  Engine& engine_;
  Options options_;
  GraphicsQuality applied_;
};

}  // namespace brontor
