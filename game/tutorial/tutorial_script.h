#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/core/component.h"

namespace brontor {

class MoveCar;
class Text;
class AdMob;

// The run start: picks the level's road set when the scene starts, then waits for the
// player's first tap outside the user interface and starts the run.
class TutorialScript : public ComponentT<TutorialScript> {
 public:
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

  void Start() override;
  void Update() override;

  void UpdateMaterials(int n);
  bool IsPointerOverUIObject() const;
  void StartWithoutTutorial();
  void SetMoveSpeed();

  // Level bands of the road sets: 1 two lanes, 2 three lanes, 3 four lanes.
  static int RoadSetForLevel(int level);

 private:
  void ApplyRoadside(Object* roadside, int look);
};

}  // namespace brontor
