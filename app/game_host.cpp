#include "app/game_host.h"

#include <algorithm>

#include "app/graphics_quality.h"
#include "app/replay_player.h"
#include "app/replay_recorder.h"
#include "game/scene/game_scene.h"
#include "game/scene/ui_kit.h"
#include "game/state/global_variables.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_access.h"
#include "platform/audio/openal_audio_device.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/gl_renderer.h"
#include "platform/ui/font.h"

namespace brontor {

namespace {

SettableClock::Source ClockSource(const Options& options, const Engine& engine) {
  if (!options.drive && !options.headless) return DateTime::Now;
  const DateTime launch = options.clockStart ? DateTime{*options.clockStart} : DateTime::Now();
  return [launch, &engine] {
    const auto elapsed = static_cast<uint64_t>(engine.time.realtimeSinceStartup * DateTime::kTicksPerSecond);
    return DateTime::FromTicks(launch.Ticks() + elapsed, launch.GetKind());
  };
}

}  // namespace

GameHost::GameHost(const Options& options, std::unique_ptr<AudioDevice> sound, const Recording* replay)
    : options_(options), clock_(ClockSource(options_, engine_)) {
  if (options_.seed) Random::Seed(*options_.seed);
  if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
  // The recording reads the data folder before anything of the launch changes it.
  if (replay) session_ = std::make_unique<SessionPlayer>(engine_, input_, *replay);
  else session_ = std::make_unique<SessionRecorder>(engine_, input_, clock_, options_);
  SaveAccess::CheckAtLaunch();
  preferences_ = std::make_unique<FilePreferences>(FilePreferences::DefaultPath());
  engine_.RegisterService<Preferences>(preferences_.get());
  if (options_.level) StoreStartLevel(*options_.level);
  input_.SetScreenSize(options_.screenWidth, options_.screenHeight);
  // Input first: every later system and component reads this frame's touches.
  engine_.AddSystem(&input_);
  engine_.RegisterService<Input>(&input_);
  // Before the services: the rating prompt counts its days on this clock from the start.
  engine_.RegisterService<WallClock>(&session_->Clock());
  engine_.RegisterService<ReplayLibrary>(session_.get());
  // Right after input: service callbacks reach the game before any component runs.
  services_ = std::make_unique<AppServices>(engine_, options_, *preferences_);
  physics_ = PhysicsWorld::Install(engine_);
  // After Input: taps on buttons are routed from this frame's pointer.
  ui_ = std::make_unique<UiSystem>(&input_);
  ui_->onPress = [this](Object& button) { session_->Pressed(button); };
  engine_.AddSystem(ui_.get());
  engine_.RegisterService<UiSystem>(ui_.get());
  AudioDeviceOptions audioOptions;
  audioOptions.headless = options_.headless;
  audio_ = std::make_unique<AudioSystem>(sound ? std::move(sound) : OpenAudioDevice(audioOptions));
  audio_->Attach(engine_);
  PlayerSettings& player = services_->GetPlayerSettings();
  appliedQuality_ = player.Values().quality;
  ApplyPlayerSettings(player.Values());
  player.onChange = [this](const PlayerSettingsValues& settings) { ApplyPlayerSettings(settings); };
  UseRenderer(std::make_unique<NullRenderer>());
  ConfigureGameEngine(engine_);
  engine_.SetSceneBuilder(BuildGameScene);
}

// The recording keeps its last run while the game it recorded is still whole.
GameHost::~GameHost() {
  services_->GetPlayerSettings().onChange = nullptr;
  session_->Close();
}

void GameHost::ApplyPlayerSettings(const PlayerSettingsValues& settings) {
  audio_->SetBusVolume(AudioBus::Music, settings.musicVolume);
  audio_->SetBusVolume(AudioBus::Effects, settings.effectsVolume);
  ui_->SetTextScale(settings.largeText ? ui_kit::text_size::kLargeText : 1.0f);
  if (settings.quality == appliedQuality_) return;
  appliedQuality_ = settings.quality;
  // Through the renderer's own quality switch, as the window's launch sets it.
  if (auto* gl = dynamic_cast<GlRenderer*>(renderer_.get())) ApplyGraphicsQuality(*gl, engine_, options_);
}

// A start level is stored as the player's level, so the scene's own loads pick it up. The
// version check runs first, or it would throw the freshly stored record away.
void GameHost::StoreStartLevel(int level) {
  GlobalVariables::CheckSaveVersion();
  GlobalVariables::Load();
  GlobalVariables::level = level;
  GlobalVariables::Save();
}

void GameHost::UseRenderer(std::unique_ptr<Renderer> renderer) {
  if (renderer_) renderer_->Uninstall(engine_);
  renderer_ = std::move(renderer);
  renderer_->Install(engine_);
  // The user interface draws over the scene at whatever size the renderer draws.
  renderer_->AddOverlaySource([this](DrawList2D& out, int w, int h) {
    ui_->SetScreenSize(w, h);
    ui_->BuildDrawList(engine_, out);
  });
  // A game started headless and drawn later gets its text then.
  if (started_ && !renderer_->IsHeadless()) {
    std::string error;
    if (!LoadFont(error)) Log::Error("renderer: " + error + "; text is not drawn");
  }
}

// Text is only ever drawn: a game that nothing draws never reads the font.
bool GameHost::LoadFont(std::string& error) {
  if (Font::Default()) return true;
  FontPtr font = Font::Load(kDefaultFontPath, error);
  if (!font) return false;
  Font::SetDefault(font);
  return true;
}

bool GameHost::CaptureScreenshot(const std::string& path, std::string& error) {
  if (renderer_->IsHeadless() || !renderer_->CaptureScreenshot(path)) {
    error = "this renderer draws nothing";
    return false;
  }
  renderer_->Draw(engine_);
  if (afterFrame) afterFrame();
  return renderer_->LastCaptureWritten(error);
}

bool GameHost::Start(std::string& error) {
  if (!renderer_->IsHeadless() && !LoadFont(error)) return false;
  started_ = true;
  engine_.LoadSceneNow();
  return true;
}

void GameHost::WriteStats(std::ostream& out) {
  const Time& t = engine_.time;
  out << "{\"frames\": " << t.frameCount << ", \"gameTime\": " << t.time << ", \"realTime\": " << t.realtimeSinceStartup
      << ", \"objects\": " << engine_.LiveObjectCount() << ", \"peakObjects\": " << peakObjects_ << "}\n"
      << std::flush;
}

void GameHost::Frame(float realSeconds) {
  realSeconds = session_->BeforeFrame(realSeconds);
  // Keys press through the user interface between frames, as a tool's press does, so that a
  // recording keeps what they pressed.
  for (NavKey key : input_.TakeNavigation()) ui_->Navigate(engine_, key);
  if (beforeFrame) beforeFrame();
  engine_.RunFrame(realSeconds);
  session_->AfterFrame();
  peakObjects_ = std::max(peakObjects_, engine_.LiveObjectCount());
  if (afterFrame) afterFrame();
}

}  // namespace brontor
