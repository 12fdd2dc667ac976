#include "game/car/move_car.h"
#include "game/run/display_format.h"
#include "game/run/game_controller.h"
#include "game/services/ad_mob.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/services/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

constexpr float kExplosionTimeScale = 0.8f;
constexpr float kExplosionSeconds = 1.5f;
constexpr float kContinueSeconds = 8;
constexpr float kCountdownStep = 0.1f;
// The continue offer's mark shows from this many seconds left.
constexpr float kHurrySeconds = 5;
// A continued run picks up this far ahead of the wreck.
constexpr float kContinueLeap = 10;

Image* FillOf(Object* button) { return button ? button->GetComponent<Image>() : nullptr; }

const char* OfferTitle(FuelLoss loss) {
  switch (loss) {
    case FuelLoss::Truck: return "TRUCK CRASH!";
    case FuelLoss::Tank: return "TANK CRASH!";
    case FuelLoss::Drain: break;
  }
  return "OUT OF FUEL!";
}

}  // namespace

void GameController::GameOver() {
  // One game-over sequence per run end, and none once the line is crossed: the car reports
  // zero fuel at every update until it is hidden, and rolls on for a while after the finish.
  if (!Driving()) return;
  phase_ = RunPhase::Exploding;
  // A continue brings the button back only to a run that had one: the guided run has none.
  pauseButtonShown_ = PauseButton && PauseButton->ActiveSelf();
  if (PauseButton) PauseButton->SetActive(false);
  StartCoroutine(DisablePlayerOnGameOver());
}

Routine GameController::DisablePlayerOnGameOver() {
  Engine& engine = GetEngine();
  if (Explosion && Player) engine.Instantiate(*Explosion, Player->transform.Position(), Quat::Identity());
  if (Player) Player->SetActive(false);
  engine.time.timeScale = kExplosionTimeScale;
  co_await WaitForSeconds(kExplosionSeconds);
  engine.time.timeScale = 0;
  if (admob && admob->IsRewardedAdAvialable()) {
    phase_ = RunPhase::Offer;
    if (ContinueTitle) ContinueTitle->text = OfferTitle(mc ? mc->lastLoss : FuelLoss::Drain);
    if (ContinueButton) ContinueButton->SetActive(true);
    AdTimer = StartCoroutine(AllowContinue(kContinueSeconds));
  } else {
    DestroyPlayer();
  }
}

Routine GameController::AllowContinue(float time) {
  Ref<Image> fill = FillOf(ContinueButton.Get());
  Ref<Object> hurry = ContinueButton ? ContinueButton->Child(1) : nullptr;
  // A second offer in the same run starts full, without the mark.
  if (fill) fill->fillAmount = 1;
  if (hurry) hurry->SetActive(false);
  float remaining = time;
  while (remaining > 0) {
    co_await WaitForSecondsRealtime(kCountdownStep);
    if (fill) fill->fillAmount += -kCountdownStep / time;
    remaining -= kCountdownStep;
    if (remaining <= kHurrySeconds && hurry) hurry->SetActive(true);
  }
  DestroyPlayer();
}

void GameController::OnContinueClick() {
  if (phase_ != RunPhase::Offer) return;
  StopCoroutine(AdTimer);
  phase_ = RunPhase::Ad;
  if (Image* fill = FillOf(ContinueButton.Get())) fill->fillAmount = 1;
  if (admob) admob->ShowRewardedAd();
  else DestroyPlayer();
}

void GameController::OnContinueNoClick() {
  if (phase_ != RunPhase::Offer) return;
  StopCoroutine(AdTimer);
  DestroyPlayer();
}

void GameController::GiveReward() {
  // One resume per watched ad.
  if (phase_ != RunPhase::Ad) return;
  phase_ = RunPhase::Resuming;
  if (ContinueButton) ContinueButton->SetActive(false);
  DestroyAllObjects();
  StartCoroutine(ContinueGame());
  if (Player) {
    Player->SetActive(true);
    Vec3 p = Player->transform.Position();
    Player->transform.SetPosition({p.x, p.y, p.z + kContinueLeap});
  }
  if (PauseButton) PauseButton->SetActive(pauseButtonShown_);
}

Routine GameController::ContinueGame() {
  Text* label = TimerText ? TimerText->GetComponent<Text>() : nullptr;
  if (TimerText) TimerText->SetActive(true);
  for (int count = 3; count > 0; --count) {
    if (label) label->text = std::to_string(count);
    co_await WaitForSecondsRealtime(1);
  }
  if (TimerText) TimerText->SetActive(false);
  ResumeDriving();
  if (mc) mc->SetHealthMax();
}

void GameController::ResumeDriving() {
  phase_ = FLine ? RunPhase::Target : RunPhase::Driving;
  // A pause the player made during the 3-2-1 holds.
  if (!isPause) GetEngine().time.timeScale = 2;
}

void GameController::DestroyPlayer() {
  // The countdown, the decline button, a missing ad and the ad's outcome can each end the
  // run; it ends once.
  if (phase_ != RunPhase::Exploding && phase_ != RunPhase::Offer && phase_ != RunPhase::Ad) return;
  phase_ = RunPhase::Over;
  if (auto* analytics = GetEngine().GetService<Analytics>())
    analytics->ProgressionEvent("fail", std::to_string(GlobalVariables::level));
  if (FinalScoreText) FinalScoreText->text = "Score : " + FormatF0(currentScore);
  coins = CoinsWon();
  if (HighScoreText) HighScoreText->text = WonText(coins);
  PayCoins();
  GlobalVariables::Save();
  AnalyticsOnComplete();
  if (FinalPanel) FinalPanel->SetActive(true);
  if (ContinueButton) ContinueButton->SetActive(false);
  ShowTip(tip.Get());
}

void GameController::PlayAgain() {
  if (auto* analytics = GetEngine().GetService<Analytics>()) analytics->DesignEvent("PlayAgainClick");
  GetEngine().time.timeScale = 2;
  GetEngine().LoadScene();
  if (admob && admob->IsInterstitialAvailable()) admob->ShowInterstitial();
  if (FinalPanel) FinalPanel->SetActive(false);
}

}  // namespace brontor
