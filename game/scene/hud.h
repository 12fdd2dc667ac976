#pragma once

#include "platform/core/engine.h"

namespace brontor {

class Text;
class Image;
class Button;

// The HUD, the start screen and the panels over the road. Objects are named after the fields
// of the game's components that point at them, so tools find them by those names.
struct Hud {
  Object* canvas = nullptr;
  // The run's bar (level, progress, score, target): shown from the starting tap on.
  Object* RunBar = nullptr;
  Text* LevelText2 = nullptr;
  Image* LevelFillImage = nullptr;
  Text* ScoreText = nullptr;
  Text* TargetText = nullptr;
  Text* DiamondText = nullptr;
  Text* totalCoinsText = nullptr;
  Object* PauseButton = nullptr;
  Object* HomeButton = nullptr;
  // The start screen.
  Object* MusicButton = nullptr;
  Object* Holder = nullptr;
  Object* LevelText = nullptr;
  Object* TapText = nullptr;
  Object* ContinueText = nullptr;
  Object* UpgradePanel = nullptr;
  Text* TutorialText = nullptr;
  Object* TapImage = nullptr;
  Object* TiltImage = nullptr;
  // Panels.
  Object* ControlOptionPanel = nullptr;
  Button* SwipeButton = nullptr;
  Button* TiltButton = nullptr;
  Object* NewTrackPanel = nullptr;
  Button* NewTrackPlayButton = nullptr;
};

Hud BuildHud(Engine& engine);

}  // namespace brontor
