#include "game/audio/disable_animator.h"

#include "platform/core/animator.h"

namespace brontor {

void DisableAnimator::DisableAnim() {
  if (auto* animator = GetObject().GetComponent<Animator>()) animator->SetEnabled(false);
}

}  // namespace brontor
