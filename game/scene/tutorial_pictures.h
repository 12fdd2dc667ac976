#pragma once

#include "platform/render/draw2d.h"

namespace brontor {

// The guided run's pictures; the scene moves them to make the gestures.
ImagePtr PaintPointingHand();  // a hand with the index finger up, 200 x 260
ImagePtr PaintSwipeTrack();    // a line with arrowheads at both ends, 480 x 120
ImagePtr PaintPhone();         // an upright phone, 200 x 320
ImagePtr PaintTiltArc();       // an arc with arrowheads at both ends, 480 x 200

}  // namespace brontor
