#pragma once

#include "platform/render/draw2d.h"

namespace brontor {

// The game's icon for desktops and stores: a red car racing down a dusk road, on a rounded
// tile, size x size pixels.
ImagePtr PaintAppIcon(int size);
// The same scene for a phone's home screen, which cuts its own shape out of it: it fills the
// picture to the edges, and what matters lies within the middle circle of four fifths.
ImagePtr PaintMaskableAppIcon(int size);

}  // namespace brontor
