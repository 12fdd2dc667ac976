#pragma once

#include <functional>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace brontor {

// A horizontal slider from 0 to 1. A finger pressed on it puts the value where the finger is
// and drags it while held; keys and sticks move it a step at a time. Its object's rect is the
// track as the finger knows it (the share of its width is the value); `fill` shows the value as
// a horizontal fill and `knob`, a child anchored in the track, rides at the value.
class Slider : public ComponentT<Slider, Selectable> {
 public:
  // What one key press moves the value by.
  float step = 0.05f;
  // Told of every change the player makes, with the new value.
  std::vector<std::function<void(float)>> onValueChanged;
  Ref<Image> fill;
  Ref<RectTransform> knob;

  float Value() const { return value_; }
  // Shows a value kept elsewhere, telling no listener.
  void SetValueWithoutNotify(float value);
  // Moves it as the player does: the listeners hear of a change.
  void SetValue(float value);
  // One step up (direction > 0) or down, onto the steps' grid.
  void Step(int direction);

  void OnCloned(const CloneMap& map) override;

 protected:
  // A press without a drag leaves the value where it is.
  void OnClick() override {}

 private:
  void RefreshLook();
  float value_ = 0;
};

}  // namespace brontor
