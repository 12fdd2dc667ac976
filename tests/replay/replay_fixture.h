#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/automation.h"
#include "app/game_commands.h"
#include "app/game_host.h"
#include "app/process_state.h"
#include "app/replay.h"
#include "app/replay_recorder.h"
#include "platform/core/log.h"
#include "tests/test_folder.h"

namespace brontor::test {

namespace fs = std::filesystem;

// What a replay played back in this process came to.
struct Played {
  int status = -1;  // as `--replay` exits: 0 as recorded, 1 another way
  std::optional<uint64_t> at;
  ReplaySummary summary;
  std::string verdict;
};

// Plays a recording back in this process, from the state a fresh process starts in.
inline Played Play(const Recording& recording) {
  ProcessState::ResetToLaunch();
  Played played;
  ScratchFolder scratch(recording);
  EXPECT_FALSE(scratch.Path().empty()) << scratch.Error();
  GameHost host(ReplayOptions(recording, scratch.Path(), true), nullptr, &recording);
  Replay replay(host);
  std::string error;
  EXPECT_TRUE(host.Start(error)) << error;
  while (!replay.Done()) host.Frame();
  std::ostringstream verdict;
  played.status = TellVerdict(replay.Player(), verdict);
  played.verdict = verdict.str();
  played.at = replay.Player().WentAnotherWay();
  played.summary = replay.Player().Summary();
  return played;
}
inline Recording Read(const fs::path& path) {
  Recording r;
  std::string error;
  EXPECT_TRUE(ReadRecordingFile(path.string(), r, error)) << path << ": " << error;
  return r;
}

// Launches of the game in this process, recorded, and recordings played back, each from the
// state a fresh process starts in.
class ReplayTest : public ::testing::Test {
 protected:
  using Json = nlohmann::json;

  ReplayTest() {
    Log::SetQuiet(true);
    ProcessState::ResetToLaunch();
    dir_ = TestFolder("brontor_replay");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Past the first launch's consent dialog, unless a test answers it itself.
    std::ofstream(dir_ / "preferences.json") << "{\"DialogShown\": 1}\n";
  }
  ~ReplayTest() override {
    channel_.reset();
    host_.reset();
    fs::remove_all(dir_);
    ProcessState::ResetToLaunch();
  }

  void Launch(uint32_t seed = 7) {
    ProcessState::ResetToLaunch();
    Options options;
    options.headless = true;
    options.seed = seed;
    options.dataDir = dir_.string();
    host_ = std::make_unique<GameHost>(options);
    channel_ = std::make_unique<AutomationChannel>(*host_);
    AddGameCommands(*channel_, *host_);
    std::string error;
    ASSERT_TRUE(host_->Start(error)) << error;
  }
  // Ends the launch; what its recorder kept stays in the data folder.
  Recording EndLaunch() {
    Recording whole = Recorder().Whole();
    channel_.reset();
    host_.reset();
    return whole;
  }
  SessionRecorder& Recorder() { return dynamic_cast<SessionRecorder&>(host_->Session()); }

  Json Ask(const Json& request) {
    Json answer = Json::parse(channel_->HandleLine(request.dump()));
    EXPECT_TRUE(answer["ok"].get<bool>()) << request.dump() << " -> " << answer.dump();
    return answer;
  }
  void Step(int frames) { Ask({{"cmd", "step"}, {"frames", frames}}); }
  void Tap(float x, float y) { Ask({{"cmd", "tap"}, {"x", x}, {"y", y}}); }
  std::string RunState() { return Ask({{"cmd", "state"}})["run"]["state"].get<std::string>(); }
  // A player past the guided first run at this level, from the next scene on.
  void PastTheGuidedRun(int level) {
    Ask({{"cmd", "set"}, {"field", "firstRun"}, {"value", false}});
    Ask({{"cmd", "set"}, {"field", "level"}, {"value", level}});
    Ask({{"cmd", "save"}, {"record", 1}});
    Ask({{"cmd", "reload"}});
  }

  // Every file under the folder and its bytes.
  static std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] = std::string(std::istreambuf_iterator<char>(in), {});
      }
    return files;
  }

  fs::path dir_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<AutomationChannel> channel_;
};

}  // namespace brontor::test
