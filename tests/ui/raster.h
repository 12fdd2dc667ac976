#pragma once

#include "platform/core/color.h"
#include "platform/render/draw2d.h"

namespace brontor::test {

// A small software stand-in for the renderer: draws a list's quads as two triangles each
// (corners 0-1-2 and 0-2-3), sampling images bilinearly, blending straight alpha over clear.
ImageData Rasterise(const DrawList2D& list, int width, int height, Color clear = Color::Clear());

// The share of pixels whose alpha is above half.
float CoveredShare(const ImageData& image);

}  // namespace brontor::test
