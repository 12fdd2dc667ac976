/*
 * Times and draws the number and the flash for a costly hit. FixedUpdate stores the hit count and
 * the fuel as a baseline, OnCollisionEnter compares the car with it and calls Show when the count
 * has risen, and Update runs the animation until it ends. One mark plays at a time, and a
 * shownCar_ of -1 means none.
 */
#include "game/scene/fuel_loss_mark.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/car/move_car.h"
#include "platform/core/engine.h"
#include "platform/services/player_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brontor {

namespace {

// An index outside the list, such as the -1 of no mark, gives null, so callers test just the
// result.
template <class T>
T* At(const std::vector<Ref<T>>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get() : nullptr;
}

// Where the number starts: just above the bar's top edge.
constexpr float kLabelBase = 1;
constexpr float kFlashPeak = 0.85f, kGentleFlashPeak = 0.35f;

}  // namespace

void FuelLossMark::FixedUpdate() {
  if (!Controller) return;
  hits_ = Controller->noOfBusHit;
  health_ = Controller->health;
}

void FuelLossMark::OnCollisionEnter(const Collision&) {
  MoveCar* mc = Controller.Get();
  if (!mc) return;
  if (mc->noOfBusHit > hits_) Show(mc->ShownBody(), health_ - mc->health);
  // Moving the baseline after a contact keeps two hits in one step apart: with fuel going from 80
  // to 65 to 50, both show 15, not 15 and then 30.
  hits_ = mc->noOfBusHit;
  health_ = mc->health;
}

void FuelLossMark::Update() {
  if (shownCar_ >= 0) Animate(static_cast<float>(GetEngine().time.unscaledTime - shownAt_));
}

void FuelLossMark::Show(int car, float lost) {
  if (Text* old = At(Labels, shownCar_)) old->GetObject().SetActive(false);
  if (Image* old = At(Flashes, shownCar_)) old->GetObject().SetActive(false);
  shownCar_ = car;
  shownAt_ = GetEngine().time.unscaledTime;
  if (Text* label = At(Labels, car)) {
    // A loss of 0.3 rounds to 0 and is raised to 1, so a counted hit never reads as zero.
    label->text = "\u2212" + std::to_string(std::max(1L, std::lround(lost)));
    label->GetObject().SetActive(true);
  }
  if (Image* flash = At(Flashes, car)) flash->GetObject().SetActive(true);
}

void FuelLossMark::Animate(float age) {
  const PlayerSettingsValues& settings = PlayerSettingsOf(GetEngine());
  if (Text* label = At(Labels, shownCar_)) {
    const float k = std::min(1.0f, age / labelSeconds);
    // Rises fast, then slows: at 0.45 of 0.9 seconds k is 0.5 and the number has made 0.75 of its
    // rise, 5.25 of 7 units.
    const float up = settings.reduceMotion ? 0 : rise * (1 - (1 - k) * (1 - k));
    if (auto* rect = label->GetObject().GetComponent<RectTransform>()) rect->anchoredPosition = {0, kLabelBase + up};
    label->color.a = k < 0.6f ? 1 : std::max(0.0f, 1 - (k - 0.6f) / 0.4f);
    if (age >= labelSeconds) label->GetObject().SetActive(false);
  }
  if (Image* flash = At(Flashes, shownCar_)) {
    // Less motion: no flash at all; less flashing: a faint one.
    const float peak = settings.reduceMotion ? 0 : settings.reduceFlashing ? kGentleFlashPeak : kFlashPeak;
    flash->color.a = peak * std::max(0.0f, 1 - age / flashSeconds);
    if (age >= flashSeconds) flash->GetObject().SetActive(false);
  }
  if (age >= std::max(labelSeconds, flashSeconds)) shownCar_ = -1;
}

}  // namespace brontor
