#include <string>

#include "game/car/car_tuning.h"
#include "game/car/move_car.h"
#include "game/state/global_variables.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/analytics.h"
#include "platform/ui/rect_transform.h"

namespace brontor {

namespace {

// The bar's canvas is always 10 high; each fuel upgrade and each level-up adds this much width.
constexpr float kHealthCanvasHeight = 10;
constexpr float kHealthCanvasWidthStep = 4;
constexpr float kLevelUpSpeedLimit = 130;
constexpr float kLevelUpSpeedFactor = 1.07f;
constexpr float kLevelUpPivotStep = 0.5f;
constexpr float kLevelUpHealth = 20;
constexpr float kLevelUpMaxHealth = 5;
constexpr float kLevelUpRefillFloor = 30;
constexpr float kLevelUpRefillStep = 2;
static_assert(kLevelUpSpeedLimit * kLevelUpSpeedFactor < MoveCar::kTopSpeed);

void Widen(RectTransform* canvas, float extra) {
  if (canvas) canvas->sizeDelta = {canvas->sizeDelta.x + extra, kHealthCanvasHeight};
}

template <class T>
T Pick(const std::vector<T>& list, int n) {
  return n >= 0 && n < static_cast<int>(list.size()) ? list[static_cast<size_t>(n)] : T();
}

}  // namespace

void MoveCar::SetCarProperties() {
  GlobalVariables::Load();
  const CarRunProperties& row = RunPropertiesFor(GlobalVariables::currentCar);
  int car = (GlobalVariables::currentCar >= 0 && GlobalVariables::currentCar < 8) ? GlobalVariables::currentCar : 0;
  SetActualCarProperty(row.healthDecrease, row.healthIncrease, car, row.pivotPosition);
  if (auto* analytics = GetEngine().GetService<Analytics>())
    analytics->DesignEvent("PlayingWithCar", static_cast<float>(GlobalVariables::currentCar));
}

void MoveCar::SetActualCarProperty(float healthDecreaseLocal, float healthIncreaseLocal, int currentCar, Vec3 pivotPosition) {
  Analytics* analytics = GetEngine().GetService<Analytics>();
  maxHealth = health = GlobalVariables::carProperties[currentCar][0];
  if (analytics) analytics->DesignEvent("CarHealth", maxHealth);
  healthDecrease = healthDecreaseLocal;
  healthIncrease = healthIncreaseLocal;
  moveSpeed = GlobalVariables::carProperties[currentCar][1];
  if (analytics) analytics->DesignEvent("CarSpeed", moveSpeed);
  if (Object* pivot = Pivot.Get()) {
    pivot->transform.SetLocalPosition(pivotPosition);
    pivot->transform.Translate({0, 0, static_cast<float>(GlobalVariables::carSpeed[currentCar])});
  }
  // The scene's own width is the base: the scene is loaded afresh for every run.
  if (RectTransform* canvas = HealthCanvas.Get()) {
    Log::Debug("Health canvas width : " + std::to_string(canvas->sizeDelta.x));
    Widen(canvas, static_cast<float>(GlobalVariables::carFuel[currentCar] - 1) * kHealthCanvasWidthStep);
  }
}

void MoveCar::SetCarParticleUI(int n) {
  HealthBar = Pick(HealthBars, n);
  BoostEffect = Pick(BoostEffetcs, n);
  BonnetSmoke = Pick(BonnetSmokes, n);
  HealthCanvas = Pick(HealthCanvases, n);
}

void MoveCar::LevelIncreaseCarProperties() {
  if (moveSpeed < kLevelUpSpeedLimit) {
    moveSpeed *= kLevelUpSpeedFactor;
    if (Pivot) Pivot->transform.Translate({0, 0, kLevelUpPivotStep});
  }
  health += kLevelUpHealth;
  maxHealth += kLevelUpMaxHealth;
  Widen(HealthCanvas.Get(), kHealthCanvasWidthStep);
  HealthSet();
  StartCoroutine(LevelChange());
}

Routine MoveCar::LevelChange() {
  if (healthIncrease > kLevelUpRefillFloor) healthIncrease -= kLevelUpRefillStep;
  for (Ref<Object>* caption : {&LevelUpText, &LevelChangeSpeedText, &LevelChangeHealthText})
    if (*caption) (*caption)->SetActive(true);
  AudioSource* music = BackgroundMusic ? BackgroundMusic->GetComponent<AudioSource>() : nullptr;
  GetEngine().time.timeScale = 0.5f;
  if (music) music->pitch = 0.5f;
  co_await WaitForSeconds(1);
  if (BackgroundMusic)
    if (auto* source = BackgroundMusic->GetComponent<AudioSource>()) source->pitch = 1;
  GetEngine().time.timeScale = 2;
  for (Ref<Object>* caption : {&LevelUpText, &LevelChangeSpeedText, &LevelChangeHealthText})
    if (*caption) (*caption)->SetActive(false);
}

}  // namespace brontor
