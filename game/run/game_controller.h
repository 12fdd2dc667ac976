#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/storage/date_time.h"

namespace brontor {

class MoveCar;
class Button;
class Image;
class Text;
struct ImageData;
enum class Upgrade;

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

  // The start screen's upgrades of the car in use (upgrades.cpp).
  Ref<Text> speedUpgradeText;
  Ref<Text> fuelUpgradeText;
  Ref<Text> totalCoinsText;
  Ref<Button> SpeedUpgradeButton;
  Ref<Button> FuelUpgradeButton;
  Ref<Image> SpeedLevelImage;
  Ref<Image> FuelLevelImage;
  void SetUpgradeText();
  void OnSpeedUpgradeClick();
  void OnFuelUpgradeClick();

  // The daily reward (daily_reward.cpp) and the feedback prompt (feedback_prompt.cpp).
  // Children 3 to 9 of the reward panel are the buttons of streak days 1 to 7.
  Ref<Object> DailyRewardPanel;
  Ref<Object> FeedbackPanel;
  void CheckDailyReward();
  void EnableRewardButton(Object* G);
  void OnDailyRewardClicked(int n);
  void OnFeedbackSendClick();
  void OnFeedBackLaterClicked();
  // The streak day waiting to be collected in this scene, 0 when none.
  int PendingRewardDay() const { return pendingStep ? pendingStep->day : 0; }

  // Level end and run end, asked for by the player car.
  void OnCrossFinishLine();
  void GameOver();

  Object* ChosenFinishLine() const { return FinishLine.Get(); }
  // The level's target: 1000 at level 1, else 500 * level + 250 * (level / 2) in whole numbers.
  static float TargetForLevel(int level);

 private:
  // A streak step found at scene start. It stays apart from the stored streak until its reward
  // is collected, so no other store can write a step that was never paid.
  struct StreakStep {
    DateTime date;
    int32_t day = 0;
  };
  void BuyUpgradeClicked(Upgrade upgrade, const char* eventId);
  void ShowFeedbackPrompt(bool regular);

  Ref<Object> FinishLine;
  std::optional<int32_t> speedCost;
  std::optional<int32_t> fuelCost;
  std::optional<StreakStep> pendingStep;
  bool engaged = false;
};

// Whether a screen point is over any shown user-interface element that catches hits.
bool PointerOverUi(Engine& engine);

}  // namespace brontor
