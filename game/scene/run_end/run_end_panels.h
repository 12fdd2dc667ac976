#pragma once

#include "platform/core/engine.h"

namespace brontor {

class Text;
class Button;

// The screens of a run's end, each built hidden on the HUD canvas. Objects are named after the
// run controller's fields that point at them.

struct LevelCompleteScreen {
  Object* CoinText = nullptr;
  // Where the gift box shows its fill; its behaviour is the gift box's own.
  Object* GiftBoxPanel = nullptr;
  Text* tip2 = nullptr;
};
LevelCompleteScreen BuildLevelCompleteScreen(Engine& engine, Object* canvas);

// The continue offer: a round button whose radial fill is the time left. Child 0 is its face,
// child 1 the mark of the last five seconds, child 2 the decline button, child 3 the title.
struct ContinueOffer {
  Object* ContinueButton = nullptr;
  Text* ContinueTitle = nullptr;
  Button* continueButton = nullptr;
  Button* declineButton = nullptr;
};
ContinueOffer BuildContinueOffer(Engine& engine, Object* canvas);

// The 3-2-1 before a continued run resumes.
Object* BuildTimerText(Engine& engine, Object* canvas);

struct FinalPanel {
  Object* FinalPanel = nullptr;
  Text* FinalScoreText = nullptr;
  Text* HighScoreText = nullptr;
  Text* tip = nullptr;
  Button* playAgainButton = nullptr;
};
FinalPanel BuildFinalPanel(Engine& engine, Object* canvas);

// Shown while paused, just beneath the pause button so the button stays in reach; the card's
// own button resumes as well.
struct PauseScreen {
  Object* PauseText = nullptr;
  Button* resumeButton = nullptr;
  // Opens the settings over the card.
  Button* settingsButton = nullptr;
};
PauseScreen BuildPauseScreen(Engine& engine, Object* canvas, Object* pauseButton);

}  // namespace brontor
