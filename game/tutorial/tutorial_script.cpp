#include "game/tutorial/tutorial_script.h"

#include "game/car/camera_rig.h"
#include "game/car/move_car.h"
#include "game/road/cars_generator.h"
#include "game/run/game_controller.h"
#include "game/services/ad_mob.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/analytics.h"
#include "platform/ui/text.h"

namespace brontor {

int TutorialScript::RoadSetForLevel(int level) {
  if (level <= 8) return 1;
  if (level <= 15) return 2;
  if (level <= 25) return Random::Range(1, 3);
  if (level <= 34) return 3;
  return Random::Range(1, 4);
}

void TutorialScript::Start() {
  GlobalVariables::roadSetSelected = RoadSetForLevel(GlobalVariables::level);
  switch (GlobalVariables::roadSetSelected) {
    case 3:
      RoadSetSelected = RoadSet4Lane;
      UpdateMaterials(2);
      break;
    case 2:
      RoadSetSelected = RoadSet3Lane;
      UpdateMaterials(1);
      break;
    default:
      RoadSetSelected = RoadSet2Lane;
      UpdateMaterials(0);
      break;
  }
  if (RoadSetSelected) RoadSetSelected->SetActive(true);
  admob = AdMob::instance;
  if (admob) admob->HideBanner();
}

void TutorialScript::ApplyRoadside(Object* roadside, int look) {
  if (!roadside) return;
  if (auto* renderer = roadside->GetComponent<MeshRenderer>()) renderer->tint = mat[static_cast<size_t>(look)];
  if (Object* child = roadside->Child(look)) child->SetActive(true);
}

void TutorialScript::UpdateMaterials(int n) {
  if (n < 0 || n > 2) return;
  int c = GameController::counter;
  if (c < 0 || c > 3) c = 0;
  ApplyRoadside(GrassRoads1[static_cast<size_t>(n)].Get(), c);
  ApplyRoadside(GrassRoads2[static_cast<size_t>(n)].Get(), c);
  GameController::counter = c + 1 > 3 ? 0 : c + 1;
}

TutorialScript* TutorialScript::HaltedIn(Engine& engine) {
  auto* guide = engine.FindObjectOfType<TutorialScript>();
  return guide && guide->IsActiveAndEnabled() && guide->Halted() ? guide : nullptr;
}

bool TutorialScript::IsPointerOverUIObject() const { return PointerOverUi(GetEngine()); }

// The kind of run is settled by the starting tap: a guided run stays guided after the level's
// end clears firstRun, so a tap while the finished car rolls on starts nothing new.
void TutorialScript::Update() {
  const Input* input = GetEngine().GetService<Input>();
  if (!input) return;
  if (input->PointerDown()) pressBegunHere_ = true;
  else if (!input->PointerHeld()) pressBegunHere_ = false;
  if (!input->PointerHeld() || IsPointerOverUIObject()) return;
  // The run starts only on a press that began on this start screen: the tap that loaded the
  // scene may still be down, and the player has not yet seen the target or the garage.
  if (count == 0 && !pressBegunHere_) return;
  if (count == 0 && !GlobalVariables::firstRun) {
    StartWithoutTutorial();
    return;
  }
  GuidedTap();
}

void TutorialScript::StartWithoutTutorial() {
  if (auto* analytics = GetEngine().GetService<Analytics>())
    analytics->ProgressionEvent("start", std::to_string(GlobalVariables::level));
  if (TutorialGameObjects) TutorialGameObjects->SetActive(false);
  LeaveStartScreen();
  FillRunStartSegments();
  if (TutorialText) TutorialText->text = "";
  if (PauseButton) PauseButton->SetActive(true);
  if (HomeButton) HomeButton->SetActive(false);
  SetMoveSpeed();
  if (admob) admob->ShowBanner();
  SetEnabled(false);
}

void TutorialScript::LeaveStartScreen() {
  if (CarCameraRig)
    if (auto* rig = CarCameraRig->GetComponent<CameraRig>()) rig->SetEnabled(true);
  for (Ref<Object>* o : {&LevelText, &TapText, &ContinueText, &Holder})
    if (*o) (*o)->SetActive(false);
}

void TutorialScript::FillRunStartSegments() {
  if (RoadSetSelected) SpawnRunStartSegments(*RoadSetSelected);
}

void TutorialScript::SetMoveSpeed() {
  if (!mc) return;
  mc->SetEnabled(true);
  if (UpgradePanel) UpgradePanel->SetActive(false);
  mc->SetCarProperties();
  mc->StartHealthLoss();
}

}  // namespace brontor
