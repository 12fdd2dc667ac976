#pragma once

#include "platform/core/component.h"

namespace brontor {

// Carried by the floating score text, whose animation calls DisableText when it ends,
// so every copy removes itself.
class DisableScoreText : public ComponentT<DisableScoreText> {
 public:
  void DisableText();
};

}  // namespace brontor
