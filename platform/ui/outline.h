#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// Draws the graphic on the same object four more times behind itself, shifted by
// (+-x, +-y) canvas units in effectColor: a rim around a label or a highlight around a tile.
// Switching the component off removes the rim.
class Outline : public ComponentT<Outline> {
 public:
  Color effectColor{0, 0, 0, 1};
  Vec2 effectDistance{3, -3};
  // Multiplies the rim's alpha by the graphic's, so a faded label fades its rim.
  bool useGraphicAlpha = true;
};

}  // namespace brontor
