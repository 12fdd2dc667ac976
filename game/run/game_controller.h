#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brontor {

class MoveCar;
class Image;
class Text;
struct ImageData;

// The run controller: the level's score and target, the HUD, and the scene's start-up.
// A fresh one runs every level; what outlasts a level lives in GlobalVariables or the statics.
class GameController : public ComponentT<GameController> {
 public:
  // Outlast scene reloads for the life of the process.
  static inline int skyCounter = 0;
  static inline bool laterClicked = false;
  static inline int counter = 0;

  float currentScore = 0;
  float initialScore = 0;
  float levelTarget = 0;
  int coinPickedCount = 0;
  bool isPause = false;

  Ref<MoveCar> mc;
  Ref<Image> LevelFillImage;
  Ref<Text> LevelText;
  Ref<Text> LevelText2;
  Ref<Text> ScoreText;
  Ref<Text> TargetText;
  Ref<Object> TapText;
  Ref<Object> ContinueText;
  Ref<Object> ControlOptionPanel;
  Ref<Object> NewTrackPanel;
  std::shared_ptr<const ImageData> ThreeLaneSprite;
  std::shared_ptr<const ImageData> FourLaneSprite;
  Ref<Object> FinishLine2Lane;
  Ref<Object> FinishLine3Lane;
  Ref<Object> FinishLine4Lane;

  void Start() override;
  void SetScoreInitial();
  void SetScore(int addScore);
  bool IsPointerOverUIObject() const;
  void OnNewTrackPanelPlayClick();

  // Level end and run end, asked for by the player car.
  void OnCrossFinishLine();
  void GameOver();

  Object* ChosenFinishLine() const { return FinishLine.Get(); }
  // The level's target (LevelTargetFor).
  static float TargetForLevel(int level);

 private:
  Ref<Object> FinishLine;
};

// Whether a screen point is over any shown user-interface element that catches hits.
bool PointerOverUi(Engine& engine);

}  // namespace brontor
