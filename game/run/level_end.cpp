#include "game/car/camera_rig.h"
#include "game/car/move_car.h"
#include "game/run/display_format.h"
#include "game/run/game_controller.h"
#include "game/services/ad_mob.h"
#include "game/state/global_variables.h"
#include "game/state/level_range.h"
#include "game/state/saturating.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/services/analytics.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

// What reaching the target clears from the road, in this order.
constexpr const char* kClearedTags[] = {"MainCar", "Obstacle", "Truck", "Tank", "HealthPickup", "NitroBoost"};
constexpr float kFinishLineAhead = 150;
// Game seconds the car rolls on past the line before it is parked.
constexpr float kParkDelay = 2;

}  // namespace

int GameController::CoinsWon() const { return static_cast<int>(currentScore / 10); }

void GameController::PayCoins() {
  GlobalVariables::coins = SaturatingAdd(GlobalVariables::coins, coins);
  if (totalCoinsText) totalCoinsText->text = FormatCoins(GlobalVariables::coins);
}

void GameController::DestroyAllObjects() {
  Engine& engine = GetEngine();
  for (const char* tag : kClearedTags)
    for (Object* o : engine.FindGameObjectsWithTag(tag)) engine.Destroy(o);
}

void GameController::PutFinishLine() {
  phase_ = RunPhase::Target;
  if (!Player || !FinishLine) return;
  Player->tag = "Untagged";
  Vec3 at{0, 0.01f, Player->transform.Position().z + kFinishLineAhead};
  FLine = GetEngine().Instantiate(*FinishLine, at, FinishLine->transform.LocalRotation());
}

void GameController::Update() { CrossWhenPastTheLine(); }

// A continue moves the car on by ten units and can carry it over the line's trigger without
// touching it; the level completes whenever the car is at or past the line.
void GameController::CrossWhenPastTheLine() {
  if (Phase() != RunPhase::Target || !FLine || !Player || !Player->ActiveInHierarchy()) return;
  if (Player->transform.Position().z >= FLine->transform.Position().z) OnCrossFinishLine();
}

void GameController::OnCrossFinishLine() {
  // Once per level: the line's trigger and the car's place both report the crossing.
  if (Phase() != RunPhase::Target) return;
  phase_ = RunPhase::Finished;
  if (PauseButton) PauseButton->SetActive(false);
  if (auto* analytics = GetEngine().GetService<Analytics>())
    analytics->ProgressionEvent("complete", std::to_string(GlobalVariables::level));
  if (auto* audio = GetObject().GetComponent<AudioSource>()) {
    audio->clip = LevelCompleteAudio;
    audio->Play();
  }
  if (FLine)
    for (Object* child : FLine->Children()) child->SetActive(true);
  if (CameraRig)
    if (auto* rig = CameraRig->GetComponent<brontor::CameraRig>()) rig->SetEnabled(false);
  if (LevelText2) {
    LevelText2->text = "Level Cleared";
    LevelText2->GetObject().SetActive(true);
  }
  coins = CoinsWon();
  if (CoinText) {
    if (auto* label = CoinText->GetComponent<Text>()) label->text = WonText(coins);
    CoinText->SetActive(true);
  }
  GlobalVariables::firstRun = false;
  PayCoins();
  // The level just played, not the stored number, which a file may hold at the end of the range.
  GlobalVariables::level = LevelInPlay(GlobalVariables::level) + 1;
  Log::Debug("level no : " + std::to_string(GlobalVariables::level));
  GlobalVariables::Save();
  Invoke([this] { DisablePlayer(); }, kParkDelay);
  Log::Debug("Time Taken :" + std::to_string(mc ? mc->timer : 0));
  AnalyticsOnComplete();
}

void GameController::AnalyticsOnComplete() {
  auto* analytics = GetEngine().GetService<Analytics>();
  if (analytics && mc) {
    const std::pair<const char*, int> counts[] = {
        {"NoOfHealthPickup", mc->noOfHealthPickup}, {"NoOfNitroPickup", mc->noOfNitroPickup},
        {"NoOfLowHealth", mc->noOfLowHealth},       {"NoOfCarSmashed", mc->noOfCarSmashed},
        {"NoOfObjectSmashed", mc->noOfObjectSmashed}, {"NoOfBusHit", mc->noOfBusHit},
    };
    for (auto [id, count] : counts) analytics->DesignEvent(id, static_cast<float>(count));
    if (mc->noOfDiamondPickup >= 1)
      analytics->ResourceEvent("source", "Diamond", static_cast<float>(mc->noOfDiamondPickup), "Pickup", "1");
    if (coins >= 1)
      analytics->ResourceEvent("source", "Coins", static_cast<float>(coins + 5 * coinPickedCount), "Pickup", "2");
  }
  Log::Debug("Coins picked up :" + std::to_string(5 * coinPickedCount));
}

void GameController::DisablePlayer() {
  if (mc) mc->moveSpeed = 0;
  if (Player) Player->SetActive(false);
  // Coins and diamonds stay on the road past the line, and the HUD counts what the car picks
  // up there: stored again now, what the HUD showed is what is kept.
  GlobalVariables::Save();
  if (ContinueText) {
    if (auto* label = ContinueText->GetComponent<Text>()) label->text = "(Tap to Continue)";
    ContinueText->SetActive(true);
  }
  if (GiftBoxPanel) GiftBoxPanel->SetActive(true);
  ShowTip(tip2.Get());
  StartCoroutine(LevelChange());
}

Routine GameController::LevelChange() {
  // Only a touch that begins once this screen is up counts: a finger still down from steering
  // must not skip the screen.
  bool freshTouch = false;
  for (;;) {
    co_await NextFrame();
    const Input* input = GetEngine().GetService<Input>();
    if (!input) continue;
    if (input->PointerDown()) freshTouch = true;
    else if (!input->PointerHeld()) freshTouch = false;
    if (freshTouch && input->PointerHeld() && !IsPointerOverUIObject()) break;
  }
  GetEngine().LoadScene();
  if (GlobalVariables::level % 4 == 0 && admob && admob->IsInterstitialAvailable()) admob->ShowInterstitial();
}

}  // namespace brontor
