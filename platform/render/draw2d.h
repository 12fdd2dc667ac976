#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/color.h"

namespace brontor {

// An RGBA8 image the renderer uploads once (sprites, font atlases).
struct ImageData {
  int width = 0;
  int height = 0;
  // width * height * 4, rows top to bottom. Readers go through Pixels(): a painted image may
  // be painted only when its pixels are first asked for.
  std::vector<uint8_t> rgba;
  // Bumped whenever the pixels change, so the renderer knows to upload again.
  uint32_t version = 1;

  // Paints rgba on first use rather than now: a game without a screen never asks. `onDevice`
  // marks a painter that only the renderer's graphics device can run, on its own thread.
  void PaintLater(std::function<void(std::vector<uint8_t>&)> painter, bool onDevice = false) {
    painter_ = std::move(painter);
    onDevice_ = onDevice;
  }
  // Still to be painted, and only the graphics device can.
  bool PaintsOnDevice() const { return painter_ && onDevice_; }
  const std::vector<uint8_t>& Pixels() const {
    if (painter_) {
      auto painter = std::move(painter_);
      painter_ = nullptr;
      // Images are shared as const once made; painting late still only fills them in.
      painter(const_cast<std::vector<uint8_t>&>(rgba));
    }
    return rgba;
  }

 private:
  mutable std::function<void(std::vector<uint8_t>&)> painter_;
  bool onDevice_ = false;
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
