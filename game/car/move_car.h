#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

class Input;
class Text;
class Image;
class AudioSource;
class RigidBody;
class RectTransform;
class GameController;
class CarEffects;
struct Collision;

// What last took the car's fuel; the continue offer says which ended the run.
enum class FuelLoss { Drain, Truck, Tank };

// The player's car controller: lanes and steering, the car's properties at run start, its fuel
// (which is also its health) and everything it touches on the road. It is switched off when the
// scene loads and switched on by the starting tap.
class MoveCar : public ComponentT<MoveCar> {
 public:
  MoveCar() { SetEnabled(false); }

  // The fastest the car ever goes: a nitro boost just below the speed at which boosts stop adding
  // (a level-up step stops adding speed before it).
  static constexpr float kTopSpeed = 150;

  // Lanes and steering.
  float moveSpeed = 0;
  int laneNumber = 1;
  int lanesCount = 2;
  float laneDistance = 10;
  float firstLaneXPos = -5;
  float sideSpeed = 8;
  float accelClamp = 5;
  // Lateral speed of tilt steering: about 20 degrees of tilt crosses a 10-unit lane in half a
  // real second at the playing time scale. The one tuning value of tilt steering.
  float AccelSpeedModifier = 29.0f;
  float SWIPE_THRESHOLD = 20;
  Vec2 fingerDown;
  Vec2 fingerUp;
  Ref<Object> TapImage;
  Ref<Object> TiltImage;

  // Properties of the car being driven.
  float maxHealth = 0;
  float health = 0;
  float healthDecrease = 0;
  float healthIncrease = 0;
  Ref<Object> Pivot;
  Ref<Text> DiamondText;
  Ref<Text> totalCoinsText;

  // The chosen car's own scene objects, picked from the per-car arrays by SetCarParticleUI.
  Ref<Image> HealthBar;
  Ref<Object> BoostEffect;
  Ref<Object> BonnetSmoke;
  Ref<RectTransform> HealthCanvas;
  std::vector<Ref<Image>> HealthBars;
  std::vector<Ref<Object>> BoostEffetcs;
  std::vector<Ref<Object>> BonnetSmokes;
  std::vector<Ref<RectTransform>> HealthCanvases;
  // Captions of the level-up step and the object whose audio source plays the music.
  Ref<Object> LevelUpText;
  Ref<Object> LevelChangeSpeedText;
  Ref<Object> LevelChangeHealthText;
  Ref<Object> BackgroundMusic;

  // Run counters, reset when the controller starts.
  int noOfHealthPickup = 0;
  int noOfNitroPickup = 0;
  int noOfDiamondPickup = 0;
  int noOfLowHealth = 0;
  int noOfCarSmashed = 0;
  int noOfObjectSmashed = 0;
  int noOfBusHit = 0;
  // Drain ticks since the run start; a continue keeps counting.
  int timer = 0;
  FuelLoss lastLoss = FuelLoss::Drain;

  Color orange{1, 0.513f, 0.02f, 1};
  Color Green{0, 1, 0, 1};
  Color Red{1, 0, 0, 1};

  Ref<GameController> gc;
  // The car's one sound source: every event cuts off the one before.
  Ref<AudioSource> As;
  Ref<RigidBody> rb;
  AudioClipPtr SmashSound;
  AudioClipPtr NitroSmashSound;
  AudioClipPtr TruckSound;
  AudioClipPtr HealthSound;
  AudioClipPtr NitroSound;
  AudioClipPtr CoinSound;
  AudioClipPtr DiamondSound;
  AudioClipPtr DiamongBigSound;
  // The floating "+N" template and the on-screen anchor its copies are placed under.
  Ref<Object> ScoreTextPrefab;
  Ref<Object> ScoreTextPos;
  // The knock-away's blast; scene settings.
  float explosionForce = 0;
  float multiplier = 0;
  // What the player sees and hears of each event beyond the rules: bursts, debris, sparkles.
  Ref<CarEffects> Effects;

  void SetLaneParameters();
  float horizontalValMove() const;
  void checkSwipe();
  void DisableImages();

  // Car properties.
  void SetCarProperties();
  void SetActualCarProperty(float healthDecreaseLocal, float healthIncreaseLocal, int currentCar, Vec3 pivotPosition);
  void SetCarParticleUI(int n);
  void LevelIncreaseCarProperties();
  Routine LevelChange();

  // Fuel, which is also the car's health.
  void StartHealthLoss();
  Routine ManageHealth();
  void SetHealthMax();
  void HealthSet();
  // How many times the car has asked the run controller for game over this scene.
  int GameOverRequests() const { return gameOverRequests_; }

  // Contacts, smashing and pickups.
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCarSmashed(int score, Color color);
  Routine BoostSpeed();
  Routine DisableTrigger(Ref<Object> G);
  // Nitro counts as active exactly while the boost effect is shown.
  bool NitroActive() const;
  // The shown car body (child 0 to 7 of the car), or -1.
  int ShownBody() const;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ReadSwipes(const Input& input);
  void Tilt(const Input& input, float dt);
  void StopDrain();
  void PlaySound(const AudioClipPtr& clip);
  void Smash(Object& other);
  void KnockAway(Collider& other);
  void PickHealth(Object& pickup);
  void PickNitro(Object& pickup);
  void PickCoin(Object& collider);
  void PickDiamond(Object& pickup, int worth, const AudioClipPtr& sound);
  bool DrivesHeavyVehicle() const;
  bool FirstContactWith(Object& part);
  void HitTruck(Object& part, Vec3 at);
  void HitTank(Vec3 at);

  RoutineHandle drain_;
  // The finger that steers: the first one down, and its touch began while the steering was
  // reading; only its release is a swipe.
  std::optional<int> steeringFinger_;
  // The trucks and buses that have cost fuel, while they are on the road.
  std::vector<Ref<Object>> trucksHit_;
  bool gameOverAsked_ = false;
  int gameOverRequests_ = 0;
};

}  // namespace brontor
