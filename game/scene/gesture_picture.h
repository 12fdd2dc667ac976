#pragma once

#include "platform/core/component.h"

namespace brontor {

// The lane lesson's picture shows the move the player steers with: the swipe gesture, or the
// phone tilting when tilt steering is chosen. It looks each time it is shown.
class GesturePicture : public ComponentT<GesturePicture> {
 public:
  Ref<Object> Swipe;
  Ref<Object> Tilt;

  void OnEnable() override;
};

}  // namespace brontor
