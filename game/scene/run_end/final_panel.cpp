#include "game/scene/run_end/run_end_panels.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"

namespace brontor {

using namespace ui_kit;

FinalPanel BuildFinalPanel(Engine& e, Object* canvas) {
  FinalPanel panel;
  panel.FinalPanel = Modal(e, canvas, "FinalPanel", 1060);
  Object* card = panel.FinalPanel->Child(0);
  Object* title = Box(e, card, "Title", kTop, {0, -120}, {820, 130});
  WhenLargeText(title, {0, -120}, {820, 150});
  AddLabel(title, "GAME OVER", 110, palette::kRed, TextAnchor::MiddleCenter, 8);
  panel.FinalScoreText = AddLabel(Box(e, card, "FinalScoreText", kTop, {0, -300}, {820, 110}), "Score : 0", 84);
  // The best score (the best-score keeper adds it) sits under this run's.
  Object* coin = Box(e, card, "Coin", kTop, {0, -490}, {110, 110});
  AddImage(coin, Color::White(), FindSprite("Coin"));
  panel.HighScoreText = AddLabel(Box(e, card, "HighScoreText", kTop, {0, -605}, {820, 100}),
                                 "You won :<color=yellow> $0</color>", 70);
  panel.tip = AddLabel(Box(e, card, "tip", kTop, {0, -745}, {800, 140}), "", 44, palette::kCyan);
  Object* again = Box(e, card, "PlayAgainButton", kBottom, {0, 130}, {560, 170});
  panel.playAgainButton = AddButton(e, again, palette::kGreen, FindSprite("Button"), "PLAY AGAIN", 76, nullptr);
  ApplySprite(*again->GetComponent<Image>(), "Button");
  panel.FinalPanel->SetActive(false);
  return panel;
}

}  // namespace brontor
