#include "app/replay_watch.h"

#include <chrono>

#include "app/replay_recorder.h"
#include "platform/core/log.h"
#include "platform/storage/save_access.h"

namespace brontor {
namespace {

// How long one step may spend playing through the part before the run, so the window stays
// responsive however long the launch was.
constexpr auto kSlice = std::chrono::milliseconds(15);

}  // namespace

std::unique_ptr<Watch> Watch::Begin(GameHost& player, Show show) {
  Recording recording;
  std::string error;
  if (SaveAccess::StoresOff()) return nullptr;
  if (!ReadRecordingFile(LastRunPath(), recording, error)) {
    Log::Warning("replay: the last run cannot be watched: " + error);
    return nullptr;
  }
  auto watch = std::unique_ptr<Watch>(new Watch(player, std::move(recording), std::move(show)));
  if (!watch->Started()) return nullptr;
  return watch;
}

Watch::Watch(GameHost& player, Recording recording, Show show)
    : player_(player), recording_(std::move(recording)), show_(std::move(show)) {
  // Silent and still: the player's game is not stepped until the watching ends.
  player_.GetEngine().ReportApplicationPause(true);
  playerState_ = ProcessState::Capture(player_.GetEngine());
  scratch_.emplace(recording_);
  if (scratch_->Path().empty()) {
    Log::Warning("replay: the last run cannot be watched: " + scratch_->Error());
    return;
  }
  ProcessState::ResetToLaunch();
  auto host = std::make_unique<GameHost>(ReplayOptions(recording_, scratch_->Path(), player_.GetOptions().headless), nullptr,
                                         &recording_);
  replay_ = std::make_unique<Replay>(*host);
  std::string why;
  if (!host->Start(why)) {
    Log::Warning("replay: the last run cannot be watched: " + why);
    replay_.reset();
    return;
  }
  host_ = std::move(host);
}

Watch::~Watch() {
  replay_.reset();
  host_.reset();
  scratch_.reset();
  playerState_.Restore();
  player_.GetEngine().ReportApplicationPause(false);
}

bool Watch::Step() {
  if (!host_ || replay_->Done()) return false;
  Engine& engine = host_->GetEngine();
  if (!shown_ && engine.time.frameCount < recording_.featuredFrom) {
    const auto until = std::chrono::steady_clock::now() + kSlice;
    while (engine.time.frameCount < recording_.featuredFrom && std::chrono::steady_clock::now() < until) host_->Frame();
    return true;
  }
  if (!shown_) {
    shown_ = true;
    if (show_) show_(*host_);
  }
  // What a touch hits follows the recorded screen (the input's), not the window drawn into.
  host_->GetUi().SetScreenSize(0, 0);
  host_->Frame();
  return !replay_->Done();
}

float Watch::LastFrameTime() const { return host_ ? host_->GetEngine().time.unscaledDeltaTime : 0; }

}  // namespace brontor
