#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "app/app_services.h"
#include "app/command_line.h"
#include "app/play_session.h"
#include "app/replay_file.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/services/wall_clock.h"
#include "platform/storage/file_preferences.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_system.h"
#include "platform/audio/audio_system.h"
#include "platform/render/renderer.h"

namespace brontor {

// Owns the engine and the platform systems of one game process, headless or windowed, and
// steps frames. The window loop and the automation channel both drive the game through it.
class GameHost {
 public:
  // The sound device comes from the caller where it opened one (a window opens it on a thread
  // of its own); otherwise it is opened here. Every launch is recorded, unless it plays a
  // recording back.
  explicit GameHost(const Options& options, std::unique_ptr<AudioDevice> sound = nullptr,
                    const Recording* replay = nullptr);
  ~GameHost();

  // Loads what the game cannot run without and builds the game scene for the first time.
  // False, with one line saying what is missing, when it cannot start.
  bool Start(std::string& error);
  // One frame of the given real seconds (the fixed frame time unless the window says otherwise).
  void Frame(float realSeconds);
  void Frame() { Frame(options_.frameTime); }

  Engine& GetEngine() { return engine_; }
  Input& GetInput() { return input_; }
  UiSystem& GetUi() { return *ui_; }
  AnalyticsRecord& GetAnalytics() { return services_->GetAnalytics(); }
  SettableClock& GetClock() { return clock_; }
  AppServices& GetServices() { return *services_; }
  SimulatedAdService& GetAds() { return services_->Ads(); }
  const Options& GetOptions() const { return options_; }
  // The launch's recording, or the recording it plays back.
  PlaySession& Session() { return *session_; }
  size_t PeakObjectCount() const { return peakObjects_; }
  // The run's figures (--stats) as one JSON line: frames, game and real time, live and peak
  // objects.
  void WriteStats(std::ostream& out);

  // Replaces the headless renderer with a real one (the window build).
  void UseRenderer(std::unique_ptr<Renderer> renderer);
  Renderer& GetRenderer() { return *renderer_; }
  // Draws the current state again, without advancing the game, into a PNG file; false, with
  // the reason, when the file was not written.
  bool CaptureScreenshot(const std::string& path, std::string& error);

  // Called once per frame after drawing (the window presents here; screenshots read it).
  std::function<void()> afterFrame;
  // Called at the start of every frame, before the game's own (the autopilot acts here).
  std::function<void()> beforeFrame;

 private:
  void StoreStartLevel(int level);
  bool LoadFont(std::string& error);
  // The player's settings that act outside the game's components: the mixer's volumes, the
  // labels' size and the renderer's quality.
  void ApplyPlayerSettings(const PlayerSettingsValues& settings);

  Options options_;
  Engine engine_;
  Input input_;
  // Driven and headless runs keep the wall clock to the frames they step, so a driver sees the
  // same dates however fast it runs; played runs read the device clock.
  SettableClock clock_;
  std::unique_ptr<PlaySession> session_;
  std::unique_ptr<FilePreferences> preferences_;
  std::unique_ptr<AppServices> services_;
  // Declared after the engine so they go first: they unregister from it.
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Renderer> renderer_;
  size_t peakObjects_ = 0;
  bool started_ = false;
  // The quality the window was last set to (the window sets it at launch).
  GraphicsQuality appliedQuality_ = GraphicsQuality::Auto;
};

}  // namespace brontor
