#pragma once

#include "platform/core/component.h"

namespace brontor {

// Keeps its object a fixed distance along the road from the player, or, once finished, lets it
// glide on by itself at the same pace. Works on any object; x and y stay its own.
class CameraFollow : public ComponentT<CameraFollow> {
 public:
  Ref<Object> target;
  // Along the road from the target: negative is behind.
  float zOffset = -14;
  bool isFinished = false;
  bool started = false;

  void Start() override;
  void Update() override;

 private:
  Routine FindTarget();
};

}  // namespace brontor
