#pragma once

#include "platform/core/component.h"
#include "platform/core/lifetime.h"

namespace brontor {

class LightningFlash;

// The sky's lightning as the player's comfort settings have it: one soft swell a strike for a
// player who asked for less flashing, no flash at all for one who asked for less motion. It sits
// on the lightning's object, so it looks while a strike is shown.
class LightningComfort : public ComponentT<LightningComfort> {
 public:
  Ref<LightningFlash> Flash;

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace brontor
