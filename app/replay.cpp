#include "app/replay.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/game_commands.h"
#include "platform/core/log.h"
#include "platform/storage/file_io.h"

namespace brontor {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const Recording& recording) {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "brontor-replay-XXXXXX").string();
  if (ec || ::mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot make a scratch folder to play it in";
    return;
  }
  for (const StartFile& file : recording.files) {
    if (!file.present) continue;
    std::string why;
    if (!WriteWholeFile(pattern + "/" + file.name, file.bytes, why)) {
      error_ = "cannot rebuild its data folder (" + why + ")";
      fs::remove_all(pattern, ec);
      return;
    }
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

Options ReplayOptions(const Recording& r, const std::string& folder, bool headless) {
  Options o;
  o.headless = headless;
  o.dataDir = folder;
  o.seed = r.seed;
  o.ads = r.ads;
  if (r.level) o.level = *r.level;
  o.screenWidth = r.screenWidth;
  o.screenHeight = r.screenHeight;
  o.screenGiven = true;
  o.frameTime = r.frameTime;
  return o;
}

Replay::Replay(GameHost& host)
    : host_(host), player_(dynamic_cast<SessionPlayer&>(host.Session())), channel_(host) {
  AddGameCommands(channel_, host_);
  player_.SetRequestHandler([this](const std::string& line) {
    const nlohmann::json answer = nlohmann::json::parse(channel_.HandleLine(line), nullptr, false);
    return answer.is_object() && answer.value("ok", false);
  });
}

int TellVerdict(const SessionPlayer& player, std::ostream& out) {
  const ReplaySummary& recorded = player.GetRecording().end;
  const ReplaySummary& played = player.Summary();
  std::optional<uint64_t> at = player.WentAnotherWay();
  if (!at && played == recorded) {
    out << "The run ended exactly as recorded: " << Describe(played) << ".\n";
    return 0;
  }
  // Every frame's check agreed and yet the end differs: it went another way at the last.
  const uint64_t frame = at ? *at : recorded.frames;
  out << "The run went another way at frame " << frame;
  if (!player.How().empty()) out << " (" << player.How() << ")";
  out << ": recorded " << Describe(recorded) << "; played back " << Describe(played) << ".\n";
  return 1;
}

namespace {

int RunReplayHeadless(const Options& options, const Recording& recording) {
  ScratchFolder scratch(recording);
  if (scratch.Path().empty()) {
    std::cerr << "brontor: " << options.replay << ": " << scratch.Error() << '\n';
    return 2;
  }
  int status = 1;
  {
    GameHost host(ReplayOptions(recording, scratch.Path(), true), nullptr, &recording);
    Replay replay(host);
    if (!StartOrExplain(host)) return 2;
    while (!replay.Done()) host.Frame();
    status = TellVerdict(replay.Player(), std::cout);
  }
  return status;
}

}  // namespace

int RunReplay(const Options& options) {
  Recording recording;
  std::string error;
  if (!ReadRecordingFile(options.replay, recording, error)) {
    std::cerr << "brontor: " << options.replay << " cannot be played back: " << error << '\n';
    return 2;
  }
  // The game's own diagnostics would bury the one line a replay answers with.
  Log::SetQuiet(true);
#ifndef __EMSCRIPTEN__
  if (!options.headless) return RunReplayWindowed(options, recording);
#endif
  return RunReplayHeadless(options, recording);
}

}  // namespace brontor
