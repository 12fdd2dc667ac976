#pragma once

#include <array>
#include <initializer_list>

#include "platform/core/color.h"
#include "platform/core/component.h"

namespace brontor {

class MoveCar;
class Text;
class AdMob;
class Collider;

// The run start: picks the level's road set when the scene starts, then waits for the
// player's first tap outside the user interface and starts the run. Until the player has
// completed a level, that run is the guided one: the game halts at marked points on a prepared
// stretch and a caption teaches each move (the guided half lives in tutorial_guided.cpp).
class TutorialScript : public ComponentT<TutorialScript> {
 public:
  // The guided run's step: 0 waiting for the tap, 10 on the prepared stretch, 1 halted for the
  // lane lesson, 2 lane lesson done, 3 third smash done, 4 halted at the progress bar, 5 resumed.
  int count = 0;
  int smashCarCount = 0;
  Ref<Object> RoadSet2Lane;
  Ref<Object> RoadSet3Lane;
  Ref<Object> RoadSet4Lane;
  Ref<Object> RoadSetSelected;
  // Roadside objects per road set: index 0 two lanes, 1 three, 2 four.
  std::array<Ref<Object>, 3> GrassRoads1;
  std::array<Ref<Object>, 3> GrassRoads2;
  // The four roadside looks, as the colour the roadside renderer takes.
  std::array<Color, 4> mat{};
  Ref<Object> CarCameraRig;
  Ref<Object> LevelText;
  Ref<Object> TapText;
  Ref<Object> ContinueText;
  Ref<Object> Holder;
  Ref<Object> TutorialGameObjects;
  Ref<Object> PauseButton;
  Ref<Object> HomeButton;
  Ref<Object> UpgradePanel;
  Ref<Text> TutorialText;
  Ref<MoveCar> mc;
  Ref<AdMob> admob;

  // The guided run's pictures, its movable triggers and the pickups it places.
  Ref<Object> FingerTapImage;
  Ref<Object> Arrow;
  Ref<Object> ThirdTrigger;
  Ref<Object> FourthTrigger;
  Ref<Object> FifthTrigger;
  Object* HealthPickup = nullptr;
  Object* NitroPickup = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  void UpdateMaterials(int n);
  bool IsPointerOverUIObject() const;
  void StartWithoutTutorial();
  void SetMoveSpeed();

  // The guided run.
  void SpawnHealth(float xpos, float zpos);
  void SpawnNitro(float xpos, float zpos);
  void DisableLevelTut();
  void DisableTutorialText();
  // Halted for a lesson until the next tap.
  bool Halted() const { return count == 1 || count == 4; }
  // The scene's guided run where it is halted for a lesson now, else null.
  static TutorialScript* HaltedIn(Engine& engine);

  // Level bands of the road sets: 1 two lanes, 2 three lanes, 3 four lanes.
  static int RoadSetForLevel(int level);

 private:
  // After the progress halt the fuel and nitro lessons follow one another, each once: a
  // lesson's pickup counts only while its caption asks for it.
  enum class LateLesson { AwaitFourthTrigger, Fuel, AwaitFifthTrigger, Nitro, Done };

  void ApplyRoadside(Object* roadside, int look);
  // The camera follows the car and the start screen's texts go.
  void LeaveStartScreen();
  void FillRunStartSegments();
  void GuidedTap();
  void Caption(const char* text);
  void PlaceAhead(Object* trigger, float ahead);
  void LaneSmashAndProgressLessons(const Object& o);
  void FuelAndNitroLessons(const Object& o);
  void FillRunStartSegmentsTwice();
  // Three pickups across the road ahead of the car.
  void PlacePickups(void (TutorialScript::*place)(float, float));
  void PlaceLessonPickup(Object& original, float xpos, float zpos);
  void RemoveTagged(std::initializer_list<const char*> tags);

  LateLesson lateLesson_ = LateLesson::AwaitFourthTrigger;
  // The primary pointer went down while this scene was up, and has stayed down since.
  bool pressBegunHere_ = false;
};

}  // namespace brontor
