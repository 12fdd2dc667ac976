#include "app/world_commands.h"

#include "app/automation.h"
#include "game/audio/music_manager.h"
#include "game/run/game_controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"

namespace brontor {

void AddWorldCommands(AutomationChannel& channel, GameHost& host) {
  Engine& engine = host.GetEngine();
  channel.AddStateField("world", [&engine]() -> nlohmann::json {
    auto* gc = engine.FindObjectOfType<GameController>();
    auto* music = engine.FindObjectOfType<MusicManager>();
    nlohmann::json world{{"skyCounter", GameController::skyCounter},
                         {"rain", JsonFloat(gc ? gc->RainIntensity() : 0.0f)},
                         {"lightning", gc && gc->LightningActive()},
                         {"musicTrack", music ? music->Playing() : -1},
                         {"soundOff", AudioListener::soundOff},
                         {"audioPaused", AudioListener::pause}};
    if (auto* sky = engine.GetService<RenderSettings>()) {
      Color t = sky->sky.tintColor;
      world["skyTint"] = {JsonFloat(t.r), JsonFloat(t.g), JsonFloat(t.b)};
      world["skyRotation"] = JsonFloat(sky->sky.rotation);
    }
    if (gc && gc->directionalLight) world["shadowStrength"] = JsonFloat(gc->directionalLight->shadowStrength);
    // Whether a flash is showing right now (the sequence shows the bolt for a few seconds).
    if (gc && gc->Lightnings) world["flashShown"] = gc->Lightnings->ActiveSelf();
    return world;
  });
}

}  // namespace brontor
