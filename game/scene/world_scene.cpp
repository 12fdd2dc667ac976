#include "game/scene/world_scene.h"

#include "game/audio/music_manager.h"
#include "game/audio/music_on_off.h"
#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "game/scene/hud.h"
#include "game/scene/lightning_comfort.h"
#include "game/scene/player_car.h"
#include "game/scene/run_hud.h"
#include "game/scene/speed_feel.h"
#include "game/scene/sounds/game_sounds.h"
#include "game/scene/sprites/game_sprites.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/lightning_flash.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/button.h"

namespace brontor {

namespace {

constexpr float kMusicVolume = 0.55f;

void BuildWeather(Engine& engine, GameController& gc, const PlayerCarParts& car) {
  // The rain falls around the camera rig, so it is always where the player looks.
  Object* rain = engine.CreateObject("RainPrefab", car.rig);
  rain->AddComponent<ParticleEmitter>(ParticlePreset::Rain);
  rain->SetActive(false);
  gc.RainPrefab = rain;
  Object* lightnings = engine.CreateObject("Lightnings");
  auto* flash = lightnings->AddComponent<LightningFlash>();
  lightnings->AddComponent<LightningComfort>()->Flash = flash;
  lightnings->AddComponent<AudioSource>()->clip = GetGameSounds().thunder;
  lightnings->SetActive(false);
  gc.Lightnings = lightnings;
  if (Object* sun = engine.FindAny("Directional Light")) gc.directionalLight = sun->GetComponent<Light>();
}

void BuildMusic(Engine& engine, const Hud& hud) {
  Object* music = engine.CreateObject("BackgroundMusic");
  auto* source = music->AddComponent<AudioSource>();
  source->loop = true;
  source->volume = kMusicVolume;
  source->bus = AudioBus::Music;
  music->AddComponent<MusicManager>()->Bgms = GetGameSounds().bgms;
  auto* button = hud.MusicButton->AddComponent<MusicOnOff>();
  button->musicOn = FindSprite("MusicOn");
  button->musicOff = FindSprite("MusicOff");
  Ref<MusicOnOff> ref(button);
  hud.MusicButton->GetComponent<Button>()->AddListener([ref] {
    if (ref) ref->OnMusicButton();
  });
}

// Speed lines hang in front of the camera; the dust trails from the rear wheels of the car.
void BuildSpeedFeel(Engine& engine, const PlayerCarParts& car) {
  Object* lines = engine.CreateObject("SpeedLines", car.camera);
  auto* lineEmitter = lines->AddComponent<ParticleEmitter>(ParticlePreset::SpeedLines);
  lineEmitter->playOnEnable = false;
  Object* dust = engine.CreateObject("WheelDust", car.car);
  dust->transform.SetLocalPosition({0, 0.2f, -3.2f});
  auto* dustEmitter = dust->AddComponent<ParticleEmitter>(ParticlePreset::Dust);
  dustEmitter->playOnEnable = false;
  auto* feel = car.camera->AddComponent<SpeedFeel>();
  feel->mc = car.moveCar;
  feel->camera = car.camera->GetComponent<Camera>();
  feel->lines = lineEmitter;
  feel->dust = dustEmitter;
}

}  // namespace

void BuildWorld(Engine& engine, GameController& gc, const PlayerCarParts& car, const Hud& hud) {
  // A pause belongs to the run it paused: every new scene starts with the listener unpaused,
  // while the player's sound-off switch carries on.
  AudioListener::pause = false;
  BuildWeather(engine, gc, car);
  BuildMusic(engine, hud);
  BuildSpeedFeel(engine, car);
  auto* runHud = hud.canvas->AddComponent<RunHud>();
  runHud->mc = car.moveCar;
  runHud->RunBar = hud.RunBar;
  runHud->StartOnly = {hud.MusicButton};
}

}  // namespace brontor
