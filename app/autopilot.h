#pragma once

#include <deque>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/button_memory.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

class GameController;
class GameHost;
class MoveCar;
class TutorialScript;

// One level played by the autopilot, from its starting tap to the line or the final panel.
struct LevelReport {
  int level = 0;
  float score = 0;
  double seconds = 0;  // game seconds
  int smashes = 0;
  int fuelPickups = 0;
  int continues = 0;
  bool cleared = false;
};
nlohmann::json ToJson(const LevelReport& report);

// Every level the autopilot has played, counted.
struct AutopilotTotals {
  int levels = 0;
  int cleared = 0;
  int continues = 0;
};

// Plays the game as a decent player would, through a player's own touches and button presses:
// it smashes cars, keeps clear of trucks (unless it drives a heavy vehicle) and of tanks, picks
// fuel when low, takes nitro, crosses the line, and takes or declines continues as told. It acts
// before each frame; the host steps the game as usual.
class Autopilot {
 public:
  enum class Continues { Take, Decline };

  Autopilot(GameHost& host, Continues continues);

  void BeforeFrame();
  // Lets go of any finger it holds down.
  void Stop();

  // The reports of the most recent levels, oldest first: a session of hundreds of levels keeps
  // the channel's state small. Totals counts them all.
  static constexpr size_t kKeptReports = 32;
  const std::deque<LevelReport>& Reports() const { return reports_; }
  const AutopilotTotals& Totals() const { return totals_; }
  // Called with each level's report as the level ends.
  std::function<void(const LevelReport&)> onLevel;

 private:
  struct Gesture {
    Vec2 from, to;
    int frame = 0, frames = 0;
  };

  bool PressShownButton(GameController& gc);
  void FollowTheRun(GameController& gc);
  bool FollowTheLesson(GameController& gc);
  void EndLevel(GameController& gc, bool cleared);
  void Steer(MoveCar& car);
  void ContinueGesture();
  void Swipe(float dx);
  void Tap(Vec2 at);
  Vec2 Screen(float x, float y) const;

  GameHost& host_;
  Continues continues_;
  // What it presses and reads, remembered from scene to scene rather than searched for.
  ButtonMemory buttons_;
  Ref<GameController> controller_;
  Ref<TutorialScript> guide_;
  std::vector<Object*> seen_;  // the road's things, gathered anew each frame
  std::deque<LevelReport> reports_;
  AutopilotTotals totals_;
  Gesture gesture_;
  int wait_ = 0;
  // The level being played: its controller, when it began, what has been counted.
  Ref<GameController> playing_;
  double startedAt_ = 0;
  int continuesTaken_ = 0;
  bool reported_ = false;
};

}  // namespace brontor
