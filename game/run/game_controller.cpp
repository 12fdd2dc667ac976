#include "game/run/game_controller.h"

#include "game/car/move_car.h"
#include "game/run/display_format.h"
#include "game/run/level_target.h"
#include "game/services/ad_initialize.h"
#include "game/services/ad_mob.h"
#include "game/state/global_variables.h"
#include "game/tutorial/tip_text.h"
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

float GameController::TargetForLevel(int level) { return LevelTargetFor(level); }

void GameController::Start() {
  admob = AdMob::instance;
  ads = AdInitialize::instance;
  GlobalVariables::Load();
  GlobalVariables::Load2();
  GetEngine().time.targetFrameRate = 30;
  SetScoreInitial();
  SetSkybox();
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
  // Only the smash that reaches the target clears the road and places the line; later smashes
  // on the way to it only score.
  if (currentScore >= levelTarget && Phase() == RunPhase::Driving) {
    DestroyAllObjects();
    PutFinishLine();
  }
}

RunPhase GameController::Phase() {
  // The run starts when the run-start component switches the car on.
  if (phase_ == RunPhase::Start && mc && mc->Enabled()) phase_ = RunPhase::Driving;
  return phase_;
}

bool GameController::Driving() {
  RunPhase p = Phase();
  return p == RunPhase::Driving || p == RunPhase::Target;
}

const char* GameController::RunStateName() {
  if (isPause) return "paused";
  switch (Phase()) {
    case RunPhase::Start: return "start";
    case RunPhase::Driving: return "driving";
    case RunPhase::Target: return "target";
    case RunPhase::Finished: return "finished";
    case RunPhase::Exploding: return "exploding";
    case RunPhase::Offer: return "offer";
    case RunPhase::Ad: return "ad";
    case RunPhase::Resuming: return "resuming";
    case RunPhase::Over: return "over";
  }
  return "start";
}

void GameController::ShowTip(Text* label) {
  if (!label) return;
  auto* tips = GetObject().GetComponent<TipText>();
  label->text = "Tip: " + (tips ? tips->GetTip() : std::string());
}

bool GameController::IsPointerOverUIObject() const { return PointerOverUi(GetEngine()); }

void GameController::OnNewTrackPanelPlayClick() {
  if (NewTrackPanel) NewTrackPanel->SetActive(false);
}

}  // namespace brontor
