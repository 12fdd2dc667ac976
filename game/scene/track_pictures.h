#pragma once

#include "platform/render/draw2d.h"

namespace brontor {

// The new-track panel's picture of a road with the given number of lanes, seen from behind a car.
ImagePtr PaintTrackPicture(int lanes);
// The same, painted once per process: the scene asks for it at every load.
ImagePtr TrackPicture(int lanes);

}  // namespace brontor
