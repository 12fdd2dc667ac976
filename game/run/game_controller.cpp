#include "game/run/game_controller.h"

#include "game/car/move_car.h"
#include "game/run/display_format.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace brontor {

bool PointerOverUi(Engine& engine) {
  const UiSystem* ui = engine.GetService<UiSystem>();
  return ui && ui->IsPointerOverUi(engine);
}

float GameController::TargetForLevel(int level) {
  if (level == 1) return 1000;
  return static_cast<float>(500 * level + 250 * (level / 2));
}

void GameController::Start() {
  GlobalVariables::Load();
  GlobalVariables::Load2();
  GetEngine().time.targetFrameRate = 30;
  SetScoreInitial();
  if (mc && mc->DiamondText) mc->DiamondText->text = FormatF0(static_cast<float>(GlobalVariables::diamonds));
  SetUpgradeText();
  CheckDailyReward();
  if (GlobalVariables::showControlOption || GlobalVariables::level == 2) {
    GetEngine().time.timeScale = 0;
    if (ControlOptionPanel) ControlOptionPanel->SetActive(true);
    GlobalVariables::showControlOption = false;
  }
  const std::shared_ptr<const ImageData>* picture = nullptr;
  if (GlobalVariables::level == 9) picture = &ThreeLaneSprite;
  if (GlobalVariables::level == 26) picture = &FourLaneSprite;
  if (picture && NewTrackPanel) {
    NewTrackPanel->SetActive(true);
    if (Object* holder = NewTrackPanel->Child(4))
      if (auto* image = holder->GetComponent<Image>()) image->sprite = *picture;
  }
  switch (GlobalVariables::roadSetSelected) {
    case 3: FinishLine = FinishLine4Lane; break;
    case 2: FinishLine = FinishLine3Lane; break;
    default: FinishLine = FinishLine2Lane; break;
  }
}

void GameController::SetScoreInitial() {
  initialScore = currentScore;
  if (LevelFillImage) LevelFillImage->fillAmount = 0;
  levelTarget = TargetForLevel(GlobalVariables::level);
  const std::string level = std::to_string(GlobalVariables::level);
  if (LevelText) LevelText->text = level;
  if (LevelText2) LevelText2->text = "Level <color=red>" + level + "</color>";
  const std::string target = FormatGeneral(levelTarget);
  if (TapText)
    if (auto* t = TapText->GetComponent<Text>()) t->text = "Target : <color=red>" + target + "</color>";
  if (TargetText) TargetText->text = "Target. " + target;
  if (ContinueText) {
    if (auto* t = ContinueText->GetComponent<Text>()) t->text = "(Tap to Start)";
    ContinueText->SetActive(true);
  }
}

void GameController::SetScore(int addScore) {
  currentScore += static_cast<float>(addScore);
  if (ScoreText) ScoreText->text = FormatF0(currentScore);
  if (LevelFillImage) LevelFillImage->fillAmount = (currentScore - initialScore) / (levelTarget - initialScore);
}

bool GameController::IsPointerOverUIObject() const { return PointerOverUi(GetEngine()); }

void GameController::OnNewTrackPanelPlayClick() {
  if (NewTrackPanel) NewTrackPanel->SetActive(false);
}

}  // namespace brontor
