/*
 * Holds a slider's value within 0 to 1 and mirrors it in the fill and knob, either of which may be
 * absent. SetValue goes through the silent setter and then tells the listeners, but only if the
 * stored value changed.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace brontor {

void Slider::SetValueWithoutNotify(float value) {
  // Clamping alone would let a NaN through, so anything not finite becomes 0.
  value_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  RefreshLook();
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ == before) return;
  // Iterates over a copy, so a listener may add or remove listeners during the calls.
  auto listeners = onValueChanged;
  for (auto& listener : listeners)
    if (listener) listener(value_);
}

void Slider::Step(int direction) {
  if (step <= 0 || direction == 0) return;
  // Snaps to the grid before moving: 0.52 with a step of 0.05 rounds to 10 steps, and one up gives
  // 0.55.
  const float steps = std::round(value_ / step) + (direction > 0 ? 1.0f : -1.0f);
  SetValue(steps * step);
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  // Points the clone at its own fill and knob through the clone map.
  if (Image* f = fill.Get()) fill = map.Map(f);
  if (RectTransform* k = knob.Get()) knob = map.Map(k);
}

void Slider::RefreshLook() {
  if (Image* f = fill.Get()) f->fillAmount = value_;
  if (RectTransform* k = knob.Get()) {
    k->anchorMin = k->anchorMax = {value_, 0.5f};
    k->anchoredPosition = {0, 0};
  }
}

}  // namespace brontor
