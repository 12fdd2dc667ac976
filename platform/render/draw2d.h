#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/color.h"

namespace brontor {

// An RGBA8 image the renderer uploads once (sprites, font atlases).
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows top to bottom
  // Bumped whenever the pixels change, so the renderer knows to upload again.
  uint32_t version = 1;
};
using ImagePtr = std::shared_ptr<const ImageData>;

// One textured, tinted screen-space quad, in window pixels with the origin at the top left.
// Corners are given explicitly so radial fills and rotated sprites need no special case:
// p[0..3] go top-left, top-right, bottom-right, bottom-left.
struct Quad2D {
  float px[4];
  float py[4];
  float u[4];
  float v[4];
  Color color;
  const ImageData* image = nullptr;  // null: plain colour
};

// Everything the user interface draws in one frame, back to front.
struct DrawList2D {
  std::vector<Quad2D> quads;
  // Images referenced by quads, kept alive for the frame.
  std::vector<ImagePtr> images;
  void Clear() {
    quads.clear();
    images.clear();
  }
};

}  // namespace brontor
