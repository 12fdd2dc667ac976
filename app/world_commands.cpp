#include "app/world_commands.h"

#include "app/automation.h"
#include "game/audio/music_manager.h"
#include "game/run/game_controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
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
  // The mixer as the player's volumes set it, and the music as it is heard now (its own volume
  // times the music's; 0 while it is not playing).
  channel.AddStateField("mixer", [&engine]() -> nlohmann::json {
    auto* audio = engine.GetService<AudioSystem>();
    if (!audio) return nullptr;
    const Object* music = engine.FindAny("BackgroundMusic");
    const AudioSource* source = music ? music->GetComponent<AudioSource>() : nullptr;
    return {{"music", JsonFloat(audio->BusVolume(AudioBus::Music))},
            {"effects", JsonFloat(audio->BusVolume(AudioBus::Effects))},
            {"musicHeard", JsonFloat(source ? audio->HeardVolume(*source) : 0.0f)}};
  });
}

}  // namespace brontor
