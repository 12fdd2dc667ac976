#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/automation.h"
#include "app/game_commands.h"
#include "app/game_host.h"
#include "game/state/global_variables.h"
#include "platform/core/log.h"
#include "tests/test_folder.h"

namespace brontor {

// The whole game, headless, driven through the automation channel, on a data folder of its own
// that outlives a relaunch, so a test can play the next launch as a player would.
class ServicesTest : public ::testing::Test {
 protected:
  using Json = nlohmann::json;

  ServicesTest() {
    Log::SetQuiet(true);
    dir_ = TestFolder(std::string("brontor_services_") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ServicesTest() override {
    Quit();
    std::filesystem::remove_all(dir_);
    GlobalVariables::ResetToInitialValues();
  }

  // A launch of the game: what the process kept in memory is gone, the data folder stays.
  void Launch(const std::string& ads = "ready") {
    Quit();
    GlobalVariables::ResetToInitialValues();
    Options options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = dir_.string();
    options.ads = ads;
    host_ = std::make_unique<GameHost>(options);
    channel_ = std::make_unique<AutomationChannel>(*host_);
    AddGameCommands(*channel_, *host_);
    std::string error;
    ASSERT_TRUE(host_->Start(error)) << error;
    Step(1);
  }
  void Quit() {
    channel_.reset();
    host_.reset();
  }

  void WriteFile(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  Json Ask(const Json& request) {
    Json answer = Json::parse(channel_->HandleLine(request.dump()));
    EXPECT_TRUE(answer["ok"].get<bool>()) << request.dump() << " -> " << answer.dump();
    return answer;
  }
  void Step(int frames) { Ask({{"cmd", "step"}, {"frames", frames}}); }
  void Click(const std::string& object) {
    Ask({{"cmd", "click"}, {"object", object}});
    Step(1);
  }
  void Reload() {
    Ask({{"cmd", "reload"}});
    Step(1);
  }
  // A player past the guided first run, whose start screen shows all its buttons: stored, and the
  // scene loaded again.
  void PastTheGuidedRun() {
    Ask({{"cmd", "set"}, {"field", "firstRun"}, {"value", false}});
    Ask({{"cmd", "save"}, {"record", 1}});
    Reload();
  }
  Json Pref(const std::string& key) { return Ask({{"cmd", "prefs"}, {"key", key}})["value"]; }
  Json Services() { return Ask({{"cmd", "state"}})["services"]; }
  Json Events() { return Ask({{"cmd", "events"}})["events"]; }
  bool Shown(const std::string& object) {
    Json a = Json::parse(channel_->HandleLine(Json{{"cmd", "ui"}, {"object", object}}.dump()));
    return a["ok"].get<bool>() && a["elements"][0]["active"].get<bool>();
  }

  std::filesystem::path dir_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<AutomationChannel> channel_;
};

}  // namespace brontor
