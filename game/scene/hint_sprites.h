#pragma once

#include "platform/render/draw2d.h"

namespace brontor {

// Pictures of the start screen that the icon set does not cover.
ImagePtr PaintSwipeHint();  // a finger with arrows to both sides
ImagePtr PaintTiltHint();   // a phone tipped to one side with a curved arrow
ImagePtr PaintGarageIcon();  // the start screen's way into the garage
ImagePtr PaintLevelBadge();  // the round badge behind the level number

}  // namespace brontor
