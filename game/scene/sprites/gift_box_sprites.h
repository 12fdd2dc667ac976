#pragma once

#include "platform/render/draw2d.h"

namespace brontor {

// The gift box of the level-complete screen, shut and with its lid off, painted once per process.
ImagePtr GiftBoxClosedSprite();
ImagePtr GiftBoxOpenedSprite();

}  // namespace brontor
