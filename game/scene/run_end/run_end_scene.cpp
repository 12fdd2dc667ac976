#include "game/scene/run_end/run_end_scene.h"

#include "game/run/game_controller.h"
#include "game/scene/hud.h"
#include "game/scene/player_car.h"
#include "game/scene/run_end/explosion.h"
#include "game/scene/run_end/run_end_panels.h"
#include "game/scene/sounds/game_sounds.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/services/ad_initialize.h"
#include "game/services/ad_mob.h"
#include "game/tutorial/tip_text.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

// A button press reaches the controller only while it is there.
void OnPress(Button* button, GameController& gc, void (GameController::*handler)()) {
  Ref<GameController> ref(&gc);
  button->AddListener([ref, handler] {
    if (ref) (ref.Get()->*handler)();
  });
}

void WireLevelEnd(Engine& e, GameController& gc, const PlayerCarParts& car, const Hud& hud) {
  LevelCompleteScreen screen = BuildLevelCompleteScreen(e, hud.canvas);
  gc.Player = car.car;
  gc.CameraRig = car.rig;
  gc.CoinText = screen.CoinText;
  gc.totalCoinsText = hud.totalCoinsText;
  gc.LevelCompleteAudio = GetGameSounds().levelComplete;
  gc.GiftBoxPanel = screen.GiftBoxPanel;
  gc.tip2 = screen.tip2;
  gc.GetObject().AddComponent<TipText>();
}

void WireGameOver(Engine& e, GameController& gc, const Hud& hud) {
  gc.Explosion = ExplosionTemplate(e);
  ContinueOffer offer = BuildContinueOffer(e, hud.canvas);
  gc.ContinueButton = offer.ContinueButton;
  gc.ContinueTitle = offer.ContinueTitle;
  OnPress(offer.continueButton, gc, &GameController::OnContinueClick);
  OnPress(offer.declineButton, gc, &GameController::OnContinueNoClick);
  gc.TimerText = BuildTimerText(e, hud.canvas);
  FinalPanel panel = BuildFinalPanel(e, hud.canvas);
  gc.FinalPanel = panel.FinalPanel;
  gc.FinalScoreText = panel.FinalScoreText;
  gc.HighScoreText = panel.HighScoreText;
  gc.tip = panel.tip;
  OnPress(panel.playAgainButton, gc, &GameController::PlayAgain);
}

void WirePause(Engine& e, GameController& gc, const Hud& hud) {
  gc.PauseButton = hud.PauseButton;
  PauseScreen screen = BuildPauseScreen(e, hud.canvas, hud.PauseButton);
  gc.PauseText = screen.PauseText;
  OnPress(screen.resumeButton, gc, &GameController::PauseButtonPress);
  gc.Pause = FindSprite("Pause");
  gc.Play = FindSprite("Play");
  OnPress(hud.PauseButton->GetComponent<Button>(), gc, &GameController::PauseButtonPress);
}

}  // namespace

void BuildRunEnd(Engine& engine, GameController& gc, const PlayerCarParts& car, const Hud& hud) {
  WireLevelEnd(engine, gc, car, hud);
  WireGameOver(engine, gc, hud);
  WirePause(engine, gc, hud);
  engine.CreateObject("AdMob")->AddComponent<AdMob>();
  engine.CreateObject("AdInitialize")->AddComponent<AdInitialize>();
}

}  // namespace brontor
