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

// The whole game, headless, driven through the automation channel as an outside test would.
class SpineTest : public ::testing::Test {
 protected:
  using Json = nlohmann::json;

  explicit SpineTest(float frameTime = 1.0f / 30.0f) {
    Log::SetQuiet(true);
    GlobalVariables::ResetToInitialValues();
    dir_ = TestFolder("brontor_spine");
    std::filesystem::remove_all(dir_);
    AnswerConsentDialog();
    options_.headless = true;
    options_.seed = 7;
    options_.dataDir = dir_.string();
    options_.frameTime = frameTime;
    Launch();
  }
  ~SpineTest() override {
    Quit();
    std::filesystem::remove_all(dir_);
    GlobalVariables::ResetToInitialValues();
  }

  // A launch of the game on options_, as a fresh process would start it, and its end.
  void Launch() {
    host_ = std::make_unique<GameHost>(options_);
    channel_ = std::make_unique<AutomationChannel>(*host_);
    AddGameCommands(*channel_, *host_);
    std::string error;
    ASSERT_TRUE(host_->Start(error)) << error;
  }
  void Quit() {
    channel_.reset();
    host_.reset();
  }

  // Past the first launch's consent dialog, which would take the taps meant for the road; the
  // consent itself stays unanswered. For a data folder that is empty or gone.
  void AnswerConsentDialog() {
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "preferences.json") << "{\"DialogShown\": 1}\n";
  }

  Json Ask(const Json& request) {
    Json answer = Json::parse(channel_->HandleLine(request.dump()));
    EXPECT_TRUE(answer["ok"].get<bool>()) << request.dump() << " -> " << answer.dump();
    return answer;
  }
  Json State() { return Ask({{"cmd", "state"}}); }
  void Step(int frames) { Ask({{"cmd", "step"}, {"frames", frames}}); }
  // Stores the level as the player's progress and loads the scene again, as the game does.
  void PlayLevel(int level) {
    Ask({{"cmd", "set"}, {"field", "level"}, {"value", level}});
    Ask({{"cmd", "save"}, {"record", 1}});
    Ask({{"cmd", "reload"}});
  }
  // A player past the guided first run, as the next scene load sees them: the start screen keeps
  // its buttons and the starting tap starts a normal run.
  void PastTheGuidedRun() {
    Ask({{"cmd", "set"}, {"field", "firstRun"}, {"value", false}});
    Ask({{"cmd", "save"}, {"record", 1}});
    Ask({{"cmd", "reload"}});
  }
  Json Ui(const std::string& object) {
    Json a = Json::parse(channel_->HandleLine(Json{{"cmd", "ui"}, {"object", object}}.dump()));
    return a["ok"].get<bool>() ? a["elements"][0] : Json();
  }
  // The centre of a shown UI object, in screen pixels.
  std::pair<float, float> CentreOf(const std::string& object) {
    Json r = Ui(object)["rect"];
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
  }
  void Tap(float x, float y) { Ask({{"cmd", "tap"}, {"x", x}, {"y", y}}); }
  // A tap on the open road below the start screen's texts.
  void StartRun() { Tap(540, 1300); }
  void Swipe(float fromX, float toX, float y = 1500) {
    Ask({{"cmd", "swipe"}, {"from", {fromX, y}}, {"to", {toX, y}}});
  }
  Engine& GetEngine() { return host_->GetEngine(); }

  std::filesystem::path dir_;
  Options options_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<AutomationChannel> channel_;
};

}  // namespace brontor
