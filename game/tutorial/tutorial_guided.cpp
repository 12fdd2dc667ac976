#include <string>

#include "game/car/move_car.h"
#include "game/road/spawn_objects.h"
#include "game/state/global_variables.h"
#include "game/tutorial/tutorial_script.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/services/analytics.h"
#include "platform/ui/text.h"

namespace brontor {

namespace {

constexpr float kPlayingTimeScale = 2;
constexpr float kProgressTriggerAhead = 200;
constexpr float kFuelTriggerAhead = 200;
constexpr float kNitroTriggerAhead = 150;
// Pickups stand this far ahead of the car, less the five units their placing takes off.
constexpr float kLessonPickupsAhead = 150;
// Half a unit outside the two-lane road's lane centres, and the line between them.
constexpr float kLessonPickupColumns[] = {-5.5f, 0, 5.5f};
constexpr float kLessonPickupHeight = 2;
constexpr float kLessonPickupSetBack = 5;
constexpr float kProgressLessonSeconds = 2.5f;
constexpr float kKeepSmashingSeconds = 4;
constexpr int kSmashesForProgressLesson = 3;

void Send(Engine& engine, const char* designEvent) {
  if (auto* analytics = engine.GetService<Analytics>()) analytics->DesignEvent(designEvent, 1);
}

}  // namespace

// Runs on every scene load, after the garage's version check and loads (execution order), so
// the progress it reads is what survived the check.
void TutorialScript::Awake() {
  GlobalVariables::Load();
  Log::Debug("High Score : " + std::to_string(GlobalVariables::highScore));
  if (GlobalVariables::firstRun) {
    if (HomeButton) HomeButton->SetActive(false);
    if (UpgradePanel) UpgradePanel->SetActive(false);
    if (auto* analytics = GetEngine().GetService<Analytics>())
      analytics->ProgressionEvent("start", std::to_string(GlobalVariables::level));
  } else if (TutorialGameObjects) {
    // The normal run start hides the stretch too; hidden now, its cones never show in the
    // distance of a returning player's start screen.
    TutorialGameObjects->SetActive(false);
  }
  if (TutorialText) {
    TutorialText->text = "";
    TutorialText->GetObject().SetActive(true);
  }
}

// One tap of the guided run: it starts the car on the prepared stretch (which nothing fills),
// or ends a halt.
void TutorialScript::GuidedTap() {
  if (mc) mc->SetEnabled(true);
  if (count == 0) {
    count = 10;
    LeaveStartScreen();
    SetMoveSpeed();
  }
  if (count == 1) {
    GetEngine().time.timeScale = kPlayingTimeScale;
    Caption("");
    if (FingerTapImage) FingerTapImage->SetActive(false);
    FillRunStartSegments();
    count = 2;
    RemoveTagged({"HealthPickup", "NitroBoost"});
  }
  if (count == 4) {
    count = 5;
    GetEngine().time.timeScale = kPlayingTimeScale;
  }
}

// The car's own contacts, seen beside the car controller's. Each lesson happens once; none
// happens before the run starts or once the finish line has taken the car's "Player" tag.
void TutorialScript::OnTriggerEnter(Collider& other) {
  if (count == 0 || !CompareTag("Player")) return;
  LaneSmashAndProgressLessons(other.GetObject());
  FuelAndNitroLessons(other.GetObject());
}

void TutorialScript::LaneSmashAndProgressLessons(const Object& o) {
  if (o.CompareTag("FirstTrigger") && count == 10) {
    Send(GetEngine(), "TutorialStarted");
    count = 1;
    GetEngine().time.timeScale = 0;
    Caption("Swipe to change Lane");
    if (FingerTapImage) FingerTapImage->SetActive(true);
  }
  if (o.CompareTag("SecondTrigger")) Caption("Smash to score points");
  if (o.CompareTag("MainCar") || o.CompareTag("Obstacle")) {
    if (++smashCarCount == kSmashesForProgressLesson) {
      count = 3;
      Caption("");
      PlaceAhead(ThirdTrigger.Get(), kProgressTriggerAhead);
    }
  }
  if (o.CompareTag("ThirdTrigger") && count == 3) {
    GetEngine().time.timeScale = 0;
    count = 4;
    if (Arrow) Arrow->SetActive(true);
    Caption("Level Progress");
    // Game time: the wait starts only once the tap ends the halt.
    Invoke([this] { DisableLevelTut(); }, kProgressLessonSeconds);
  }
}

void TutorialScript::FuelAndNitroLessons(const Object& o) {
  if (o.CompareTag("FourthTrigger") && lateLesson_ == LateLesson::AwaitFourthTrigger) {
    lateLesson_ = LateLesson::Fuel;
    RemoveTagged({"MainCar", "Obstacle", "HealthPickup", "NitroBoost"});
    Caption("Collect Fuel");
    PlacePickups(&TutorialScript::SpawnHealth);
  }
  if (o.CompareTag("HealthPickup") && count >= 5 && lateLesson_ == LateLesson::Fuel) {
    lateLesson_ = LateLesson::AwaitFifthTrigger;
    Caption("");
    PlaceAhead(FifthTrigger.Get(), kNitroTriggerAhead);
  }
  if (o.CompareTag("FifthTrigger") && lateLesson_ == LateLesson::AwaitFifthTrigger) {
    lateLesson_ = LateLesson::Nitro;
    Caption("Collect Nitro");
    PlacePickups(&TutorialScript::SpawnNitro);
  }
  if (o.CompareTag("NitroBoost") && count >= 5 && lateLesson_ == LateLesson::Nitro) {
    lateLesson_ = LateLesson::Done;
    Caption("Keep Smashing");
    Invoke([this] { DisableTutorialText(); }, kKeepSmashingSeconds);
    FillRunStartSegmentsTwice();
  }
}

// Two patterns on each odd segment of the first section, segment by segment.
void TutorialScript::FillRunStartSegmentsTwice() {
  Object* section = RoadSetSelected ? RoadSetSelected->Child(0) : nullptr;
  if (!section) return;
  for (int segment : {1, 3, 5, 7, 9})
    if (Object* s = section->Child(segment))
      if (auto* spawner = s->GetComponent<SpawnObjects>())
        for (int i = 0; i < 2; ++i) spawner->Spawn();
}

void TutorialScript::DisableLevelTut() {
  GetEngine().time.timeScale = kPlayingTimeScale;
  Caption("");
  if (Arrow) Arrow->SetActive(false);
  count = 5;
  PlaceAhead(FourthTrigger.Get(), kFuelTriggerAhead);
}

void TutorialScript::DisableTutorialText() {
  if (TutorialText) TutorialText->GetObject().SetActive(false);
  RemoveTagged({"HealthPickup", "NitroBoost"});
  Send(GetEngine(), "TutorialCompleted");
}

void TutorialScript::SpawnHealth(float xpos, float zpos) {
  if (!HealthPickup) return;
  PlaceLessonPickup(*HealthPickup, xpos, zpos);
}

void TutorialScript::SpawnNitro(float xpos, float zpos) {
  if (!NitroPickup) return;
  PlaceLessonPickup(*NitroPickup, xpos, zpos);
}

void TutorialScript::PlaceLessonPickup(Object& original, float xpos, float zpos) {
  Vec3 at{xpos, kLessonPickupHeight, zpos - kLessonPickupSetBack};
  Object* copy = GetEngine().Instantiate(original, at, original.transform.Rotation());
  GetEngine().Destroy(copy, SpawnObjects::kPickupLifetime);
}

void TutorialScript::PlacePickups(void (TutorialScript::*place)(float, float)) {
  const float zpos = GetTransform().Position().z + kLessonPickupsAhead;
  for (float x : kLessonPickupColumns) (this->*place)(x, zpos);
}

void TutorialScript::Caption(const char* text) {
  if (TutorialText) TutorialText->text = text;
}

// Keeps the trigger's own x and y.
void TutorialScript::PlaceAhead(Object* trigger, float ahead) {
  if (!trigger) return;
  Vec3 p = trigger->transform.Position();
  trigger->transform.SetPosition({p.x, p.y, GetTransform().Position().z + ahead});
  trigger->SetActive(true);
}

void TutorialScript::RemoveTagged(std::initializer_list<const char*> tags) {
  Engine& engine = GetEngine();
  for (const char* tag : tags)
    for (Object* o : engine.FindGameObjectsWithTag(tag)) engine.Destroy(o);
}

}  // namespace brontor
