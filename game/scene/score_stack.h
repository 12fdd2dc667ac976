#pragma once

#include "platform/core/component.h"

namespace brontor {

// On the floating scores' anchor: two smashes in quick succession float two scores, and each
// rises from the same place. Once the scores have been posed for the frame, an older one that
// the next newer would cover is pushed up clear of it, so every score stays readable.
class ScoreStack : public ComponentT<ScoreStack> {
 public:
  // Canvas units kept between two scores.
  float gap = 8;

  void Update() override;
};

}  // namespace brontor
