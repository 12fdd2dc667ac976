#pragma once

#include "platform/core/component.h"

namespace brontor {

// Button handlers of the control choice panel: swipe or tilt steering.
class SetControlMethod : public ComponentT<SetControlMethod> {
 public:
  Ref<Object> ControlPanel;

  void OnSwipeClicked() { Choose(true); }
  void OnTiltClick() { Choose(false); }

 private:
  void Choose(bool swipe);
};

}  // namespace brontor
