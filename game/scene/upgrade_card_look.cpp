#include "game/scene/upgrade_card_look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/services/player_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brontor {

namespace {

constexpr float kDividerWidth = 3;
constexpr Color kDivider{0.07f, 0.06f, 0.14f, 1};
constexpr float kFlashPeak = 0.9f, kGentleFlashPeak = 0.4f;
// How many dividers a bar holds at most: the longest way to a cap has some thirty steps.
constexpr int kMostDividers = 48;
// With a reason to give, the price takes the button's upper part, down to this share of it.
constexpr float kPriceFloor = 0.56f;

}  // namespace

void UpgradeCardLook::Update() {
  const int car = Car ? Car() : GlobalVariables::currentCar;
  if (car < 0 || car >= kCarCount) return;
  const int level = UpgradeLevel(kind, car);
  const float value = UpgradeValue(kind, car), cap = RuleOf(kind).cap;
  if (car == car_ && level > level_) Glow(value / cap);
  if (car != car_ || level != level_ || value != value_) LayOutPips(value, level, cap);
  car_ = car, level_ = level, value_ = value;
  ShowNeed();
  if (Image* flash = Flash.Get(); flash && flashAt_ >= 0) {
    const float age = static_cast<float>(GetEngine().time.unscaledTime - flashAt_);
    const PlayerSettingsValues& settings = PlayerSettingsOf(GetEngine());
    // Less motion: the pip fills without a flash; less flashing: a faint one.
    const float peak = settings.reduceMotion ? 0 : settings.reduceFlashing ? kGentleFlashPeak : kFlashPeak;
    flash->color.a = peak * std::max(0.0f, 1 - age / flashSeconds);
    if (age >= flashSeconds) {
      flash->GetObject().SetActive(false);
      flashAt_ = -1;
    }
  }
}

// Dividers stand where each level's value lies on the bar: the value's own steps back to the
// car's first level, and its steps ahead up to the cap. The one where the fill ends always
// stands; the others keep their distance from it and from each other.
void UpgradeCardLook::LayOutPips(float value, int level, float cap) {
  RectTransform* pips = Pips.Get();
  if (!pips || cap <= 0) return;
  const float width = pips->sizeDelta.x > 0 ? pips->sizeDelta.x : 1;
  std::vector<float> at;
  float last = -1e9f;
  auto keep = [&](float v) {
    const float x = v / cap * width;
    if (x <= closestPips || x >= width - closestPips / 2 || at.size() >= kMostDividers) return;
    if (std::abs(x - last) < closestPips) return;
    at.push_back(x);
    last = x;
  };
  if (value < cap) keep(value);
  const float fillEnd = last;
  float v = value;
  for (int k = level; k > 1 && v > 0; --k) keep(v /= StepValue(1));
  last = fillEnd;
  for (v = StepValue(value); v < cap && at.size() < kMostDividers; v = StepValue(v)) keep(v);
  size_t used = 0;
  for (float x : at) {
    if (used == dividers_.size()) {
      Object* o = GetEngine().CreateObject("Pip", &pips->GetObject());
      o->AddComponent<RectTransform>();
      auto* image = o->AddComponent<Image>();
      image->color = kDivider;
      image->raycastTarget = false;
      dividers_.emplace_back(image);
    }
    Image* divider = dividers_[used++].Get();
    if (!divider) continue;
    auto* rect = divider->GetObject().GetComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 1};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {x, 0};
    rect->sizeDelta = {kDividerWidth, 0};
    divider->GetObject().SetActive(true);
  }
  for (size_t i = used; i < dividers_.size(); ++i)
    if (Image* divider = dividers_[i].Get()) divider->GetObject().SetActive(false);
}

// Lights up the bar as far as a step has just filled it, the new pip at its bright end.
void UpgradeCardLook::Glow(float to) {
  Image* flash = Flash.Get();
  RectTransform* pips = Pips.Get();
  if (!flash || !pips) return;
  to = std::clamp(to, 0.0f, 1.0f);
  const float width = pips->sizeDelta.x;
  auto* rect = flash->GetObject().GetComponent<RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {0, 1};
  rect->pivot = {0, 0.5f};
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = {std::max(kDividerWidth * 2, to * width), 0};
  flash->GetObject().SetActive(true);
  flash->GetObject().SetSiblingIndex(flash->GetObject().Parent()->ChildCount());
  flashAt_ = GetEngine().time.unscaledTime;
}

void UpgradeCardLook::ShowNeed() {
  Text* need = Need.Get();
  Button* button = BuyButton.Get();
  if (!need || !button) return;
  std::string why;
  if (!button->Interactable()) {
    const std::optional<int32_t> price = UpgradePrice(level_);
    if (value_ >= RuleOf(kind).cap) why = "MAX";
    else if (price && *price > GlobalVariables::coins) why = "Need $" + std::to_string(*price - GlobalVariables::coins);
  }
  need->text = why;
  if (Object* tag = need->GetObject().Parent()) tag->SetActive(!why.empty());
  // The price keeps the button to itself unless there is a reason to give beneath it.
  if (auto* rect = Price ? Price->GetObject().GetComponent<RectTransform>() : nullptr) {
    rect->SetStretch();
    if (!why.empty()) rect->anchorMin = {0, kPriceFloor};
  }
}

}  // namespace brontor
