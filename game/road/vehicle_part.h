#pragma once

#include "platform/core/component.h"

namespace brontor {

// On the body of a traffic vehicle that can be knocked off on its own (a truck shoves only the
// body it touches): when the body is removed, the vehicle it belongs to goes with it, so that no
// invisible vehicle drives on and scores when the player runs through it.
class VehiclePart : public ComponentT<VehiclePart> {
 public:
  void OnDestroy() override;
};

}  // namespace brontor
