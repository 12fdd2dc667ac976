#include "app/autopilot.h"

#include <algorithm>
#include <string_view>

#include "app/game_host.h"
#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "game/state/global_variables.h"
#include "game/tutorial/tutorial_script.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

// Frames to let a press or a lane change take effect before the next decision.
constexpr int kAfterClick = 6;
constexpr int kAfterSwipe = 5;
constexpr int kAfterTap = 10;

// The buttons a player presses to get on with the game, in the order they are looked for: the
// gift box's reward is collected, and the daily reward's day is the one button of its panel that
// takes a press. The continue offer's two are chosen between by the autopilot's orders.
constexpr std::string_view kOnwardButtons[] = {
    "FirstPanel/Card/AcceptButton", "ConsentPanel/Card/OkButton", "LaterButton",
    "ShareSheet/Card/CloseButton",  "InterstitialAdClose",        "RewardedAdClose",
    "SwipeButton",                  "NewTrackPanel/PlayButton",   "PlayAgainButton",
    "CollectButton",                "Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day7",
};

// A rewarded ad closed before its reward forfeits the continue: the player watches it out.
bool ReadyToPress(Engine& engine, std::string_view name) {
  if (name != "RewardedAdClose") return true;
  Object* countdown = engine.FindAny("RewardedAdCountdown");
  auto* text = countdown ? countdown->GetComponent<Text>() : nullptr;
  return text && text->text.starts_with("Reward earned");
}

}  // namespace

nlohmann::json ToJson(const LevelReport& r) {
  return {{"level", r.level},         {"score", r.score},
          {"time", r.seconds},        {"smashes", r.smashes},
          {"fuelPickups", r.fuelPickups}, {"continues", r.continues},
          {"cleared", r.cleared}};
}

Autopilot::Autopilot(GameHost& host, Continues continues)
    : host_(host), continues_(continues), buttons_(host.GetEngine()) {}

Vec2 Autopilot::Screen(float x, float y) const {
  const Input& in = host_.GetInput();
  return {x * static_cast<float>(in.ScreenWidth()), y * static_cast<float>(in.ScreenHeight())};
}

void Autopilot::Stop() {
  if (gesture_.frames > 0) host_.GetInput().Release(0, gesture_.to);
  gesture_ = {};
}

void Autopilot::BeforeFrame() {
  if (gesture_.frames > 0) return ContinueGesture();
  if (wait_ > 0) {
    --wait_;
    return;
  }
  GameController* gc = buttons_.Find(controller_);
  if (!gc) return;
  if (gc != playing_.Get()) {
    playing_ = Ref<GameController>(gc);
    reported_ = false;
    continuesTaken_ = 0;
  }
  // The level's end is counted before any button on its screens takes the game on.
  const RunPhase phase = gc->Phase();
  if (phase == RunPhase::Finished || phase == RunPhase::Over) EndLevel(*gc, phase == RunPhase::Finished);
  if (PressShownButton(*gc)) {
    wait_ = kAfterClick;
    return;
  }
  FollowTheRun(*gc);
}

bool Autopilot::PressShownButton(GameController& gc) {
  Engine& engine = host_.GetEngine();
  if (gc.Phase() == RunPhase::Offer) {
    const bool take = continues_ == Continues::Take;
    Object* choice = buttons_.Shown(take ? "ContinueButton" : "NoThanksButton");
    if (choice && host_.GetUi().Click(*choice)) {
      if (take) ++continuesTaken_;
      return true;
    }
  }
  for (std::string_view name : kOnwardButtons) {
    Object* o = buttons_.Shown(name);
    if (o && ReadyToPress(engine, name) && host_.GetUi().Click(*o)) return true;
  }
  return false;
}

void Autopilot::FollowTheRun(GameController& gc) {
  switch (gc.Phase()) {
    case RunPhase::Start:
      // A tap on the open road below the start screen's texts starts the run.
      startedAt_ = host_.GetEngine().time.time;
      Tap(Screen(0.5f, 0.68f));
      wait_ = kAfterTap;
      break;
    case RunPhase::Driving:
    case RunPhase::Target:
      if (FollowTheLesson(gc)) break;
      if (gc.mc) Steer(*gc.mc);
      break;
    case RunPhase::Finished:
      // Once the level-complete screen asks for it, a tap on the road goes on to the next level.
      if (gc.ContinueText && gc.ContinueText->ActiveInHierarchy()) {
        Tap(Screen(0.5f, 0.78f));
        wait_ = kAfterTap;
      }
      break;
    default:
      break;
  }
}

// The guided first run halts for each lesson until the player does what its caption asks: a
// swipe to change lane, a touch to go on from the progress bar.
bool Autopilot::FollowTheLesson(GameController& gc) {
  // As TutorialScript::HaltedIn, with the guide remembered.
  const TutorialScript* guide = buttons_.Find(guide_);
  if (!guide || !guide->IsActiveAndEnabled() || !guide->Halted()) return false;
  if (guide->count == 1 && gc.mc) {
    const MoveCar& car = *gc.mc;
    Swipe(car.laneNumber + 1 < car.lanesCount ? 0.2f : -0.2f);
  } else {
    Tap(Screen(0.5f, 0.68f));
    wait_ = kAfterTap;
  }
  return true;
}

void Autopilot::EndLevel(GameController& gc, bool cleared) {
  if (reported_) return;
  reported_ = true;
  LevelReport r;
  r.level = GlobalVariables::level - (cleared ? 1 : 0);
  r.score = gc.currentScore;
  r.seconds = host_.GetEngine().time.time - startedAt_;
  if (MoveCar* car = gc.mc.Get()) {
    r.smashes = car->noOfCarSmashed;  // every smash, cars and obstacles alike
    r.fuelPickups = car->noOfHealthPickup;
  }
  r.continues = continuesTaken_;
  r.cleared = cleared;
  if (reports_.size() >= kKeptReports) reports_.pop_front();
  reports_.push_back(r);
  ++totals_.levels;
  totals_.cleared += r.cleared;
  totals_.continues += r.continues;
  if (onLevel) onLevel(r);
}

void Autopilot::Tap(Vec2 at) { gesture_ = {at, at, 0, 2}; }

void Autopilot::Swipe(float dx) {
  const Vec2 from = Screen(0.5f, 0.8f);
  gesture_ = {from, from + Vec2{dx * static_cast<float>(host_.GetInput().ScreenWidth()), 0}, 0, 3};
  wait_ = kAfterSwipe;
}

// A press, moves along the way, and the release, one step per frame.
void Autopilot::ContinueGesture() {
  Input& in = host_.GetInput();
  Gesture& g = gesture_;
  if (g.frame == 0) {
    in.Press(0, g.from);
  } else if (g.frame + 1 < g.frames) {
    in.Move(0, g.from + (g.to - g.from) * (static_cast<float>(g.frame) / static_cast<float>(g.frames - 1)));
  } else {
    in.Release(0, g.to);
    g = {};
    return;
  }
  ++g.frame;
}

}  // namespace brontor
