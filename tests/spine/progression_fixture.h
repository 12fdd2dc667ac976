#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "tests/spine/spine_fixture.h"

namespace brontor {

// The spine fixture with the moves the progression tests make again and again.
class ProgressionTest : public SpineTest {
 protected:
  static constexpr uint64_t kHour = 36000000000ull;
  // 2024-01-01 00:00, local time.
  static constexpr uint64_t kNewYear = 638396640000000000ull;

  // The garage and the upgrades belong to a player past the guided first run, which hides them.
  ProgressionTest() {
    GameController::laterClicked = false;
    PastTheGuidedRun();
  }
  ~ProgressionTest() override { GameController::laterClicked = false; }

  static Json LocalDate(uint64_t ticks) { return Json{{"ticks", ticks}, {"kind", "Local"}}; }

  void Set(const std::string& field, const Json& value) { Ask({{"cmd", "set"}, {"field", field}, {"value", value}}); }
  Json Globals() { return State()["globals"]; }
  void Click(const std::string& object) { Ask({{"cmd", "click"}, {"object", object}}); }
  // A click the game must refuse (hidden or not interactable); returns the reason.
  std::string RefusedClick(const std::string& object) {
    Json a = Json::parse(channel_->HandleLine(Json{{"cmd", "click"}, {"object", object}}.dump()));
    EXPECT_FALSE(a["ok"].get<bool>()) << object;
    return a.value("error", "");
  }
  void Save(int record) { Ask({{"cmd", "save"}, {"record", record}}); }
  bool Load(int record) { return Ask({{"cmd", "load"}, {"record", record}})["loaded"].get<bool>(); }
  void Reload() {
    Ask({{"cmd", "reload"}});
    Step(1);
  }
  // Stores both records as they are in memory and starts a fresh scene from them.
  void StoreAndReload() {
    Save(1);
    Save(2);
    Reload();
  }
  void ClockAt(uint64_t ticks) { Ask({{"cmd", "clock"}, {"set", LocalDate(ticks)}}); }
  std::vector<Json> Events() {
    const Json answer = Ask({{"cmd", "events"}});
    return answer["events"].get<std::vector<Json>>();
  }
  // Whether a design event with this id (and value, when given) was sent since the last look.
  static bool Sent(const std::vector<Json>& events, const std::string& id, std::optional<double> value = {}) {
    for (const Json& e : events)
      if (e["kind"] == "design" && e["id"] == id && (!value || e["value"] == *value)) return true;
    return false;
  }
  bool Shown(const std::string& object) {
    Json e = Ui(object);
    return !e.is_null() && e["active"].get<bool>();
  }
  bool Interactable(const std::string& object) { return Ui(object).value("interactable", false); }
  std::string TextOf(const std::string& object) { return Ui(object).value("text", ""); }
  float FillOf(const std::string& object) { return Ui(object).value("fill", -1.0f); }
  // Which of the player car's eight bodies are shown.
  std::vector<int> ShownBodies() {
    std::vector<int> shown;
    Object* car = &GetEngine().FindObjectOfType<MoveCar>()->GetObject();
    for (int i = 0; i < 8; ++i)
      if (car->Child(i)->ActiveSelf()) shown.push_back(i);
    return shown;
  }
};

}  // namespace brontor
