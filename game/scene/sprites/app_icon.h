#pragma once

#include "platform/render/draw2d.h"

namespace brontor {

// The game's icon for desktops and stores: a red car racing down a dusk road, on a rounded
// tile, size x size pixels.
ImagePtr PaintAppIcon(int size);

}  // namespace brontor
