#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/storage/date_time.h"

namespace brontor {

class MoveCar;
class Button;
class Image;
class Light;
class Text;
class AdMob;
class AdInitialize;
struct ImageData;
enum class Upgrade;

// Where the run stands. A run goes Start -> Driving -> (Target, once the finish line is placed)
// and ends either Finished (the line crossed) or through Exploding -> Offer -> Ad -> Resuming
// back to driving, or -> Over. Each end-of-run step acts only in the phase it belongs to, so no
// step runs twice or out of turn.
enum class RunPhase { Start, Driving, Target, Finished, Exploding, Offer, Ad, Resuming, Over };

// The run controller: the level's score and target, the HUD, and the scene's start-up; the
// level's end, game over with the continue, and pause (each concern in its own .cpp file).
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
  Ref<AdMob> admob;
  // Copied at scene start from a gateway that never sets its instance; unused.
  AdInitialize* ads = nullptr;

  // Level end.
  Ref<Object> Player;
  Ref<Object> CameraRig;
  Ref<Object> CoinText;
  Ref<Text> totalCoinsText;
  AudioClipPtr LevelCompleteAudio;
  Ref<Object> GiftBoxPanel;
  Ref<Text> tip2;

  // Game over, continue and pause.
  Ref<Object> Explosion;
  Ref<Object> ContinueButton;
  // The offer's title: what ended the run.
  Ref<Text> ContinueTitle;
  RoutineHandle AdTimer;
  Ref<Object> TimerText;
  Ref<Object> FinalPanel;
  Ref<Text> FinalScoreText;
  Ref<Text> HighScoreText;
  Ref<Text> tip;
  Ref<Object> PauseButton;
  Ref<Object> PauseText;
  std::shared_ptr<const ImageData> Pause;
  std::shared_ptr<const ImageData> Play;

  void Start() override;
  void Update() override;
  void SetScoreInitial();
  void SetScore(int addScore);
  bool IsPointerOverUIObject() const;
  void OnNewTrackPanelPlayClick();

  // The start screen's upgrades of the car in use (upgrades.cpp).
  Ref<Text> speedUpgradeText;
  Ref<Text> fuelUpgradeText;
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

  // Level end (level_end.cpp).
  void DestroyAllObjects();
  void PutFinishLine();
  void OnCrossFinishLine();
  void AnalyticsOnComplete();
  void DisablePlayer();
  Routine LevelChange();

  // Game over and the continue (game_over.cpp).
  void GameOver();
  Routine DisablePlayerOnGameOver();
  Routine AllowContinue(float time);
  void OnContinueClick();
  void OnContinueNoClick();
  void GiveReward();
  Routine ContinueGame();
  void DestroyPlayer();
  void PlayAgain();

  // Pause (pause.cpp).
  void PauseButtonPress();
  void OnApplicationPause(bool paused) override;

  RunPhase Phase();
  // One word for the phase, as the automation channel reports it ("paused" while paused).
  const char* RunStateName();

  Object* ChosenFinishLine() const { return FinishLine.Get(); }

  // Sky, rain and lightning (weather.cpp).
  static constexpr int kSkySteps = 14;
  Ref<Object> RainPrefab;
  Ref<Object> Lightnings;
  Ref<Light> directionalLight;
  void SetSkybox();
  void RainControl();
  Routine CreateLightning();
  // What the weather does now: the rain's intensity (0 when dry) and whether lightning strikes.
  float RainIntensity() const;
  bool LightningActive() const { return static_cast<bool>(Lightning); }
  // The level's target (LevelTargetFor).
  static float TargetForLevel(int level);

 private:
  // Driving with or without the finish line on the road.
  bool Driving();
  bool CanPause();
  void ResumeDriving();
  void ShowTip(Text* label);
  int CoinsWon() const;
  void PayCoins();
  void CrossWhenPastTheLine();

  Ref<Object> FinishLine;
  Ref<Object> FLine;
  int coins = 0;
  RunPhase phase_ = RunPhase::Start;
  bool pauseButtonShown_ = false;

  std::array<Color, kSkySteps> skyboxColors = SkyboxColors();
  RoutineHandle Lightning;
  static std::array<Color, kSkySteps> SkyboxColors();

  // A streak step found at scene start. It stays apart from the stored streak until its reward
  // is collected, so no other store can write a step that was never paid.
  struct StreakStep {
    DateTime date;
    int32_t day = 0;
  };
  void BuyUpgradeClicked(Upgrade upgrade, const char* eventId);
  void ShowFeedbackPrompt(bool regular);

  std::optional<int32_t> speedCost;
  std::optional<int32_t> fuelCost;
  std::optional<StreakStep> pendingStep;
  bool engaged = false;
};

// Whether a screen point is over any shown user-interface element that catches hits.
bool PointerOverUi(Engine& engine);

}  // namespace brontor
