#pragma once

#include "platform/core/component.h"

namespace brontor {

// Hides its own object a while after each showing.
class DisableObject : public ComponentT<DisableObject> {
 public:
  float time = 0;

  void OnEnable() override;

 private:
  Routine HideAfterDelay();
};

}  // namespace brontor
