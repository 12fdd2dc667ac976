#pragma once

#include "platform/core/component.h"

namespace brontor {

// Called from animation data when a one-shot animation has played out.
class DisableAnimator : public ComponentT<DisableAnimator> {
 public:
  void DisableAnim();
};

}  // namespace brontor
