#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/image_file.h"

namespace brontor {

// A headless renderer that can capture: a requested screenshot appears as a small PNG after the
// given number of drawn frames (as a phone's engine writes it a moment later), its first pixel
// holding the frame it was drawn in. A negative delay means capture is refused.
class CaptureRenderer : public NullRenderer {
 public:
  explicit CaptureRenderer(int delayFrames) : delay_(delayFrames) {}

  bool CaptureScreenshot(const std::string& path) override {
    if (delay_ < 0) return false;
    pending_.push_back({path, delay_});
    return true;
  }
  void Draw(Engine& engine) override {
    NullRenderer::Draw(engine);
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->framesLeft-- > 0) {
        ++it;
        continue;
      }
      WritePng(Picture(engine.time.frameCount), it->path);
      it = pending_.erase(it);
    }
  }
  // The frame a captured picture was drawn in.
  static uint64_t FrameOf(const ImageData& picture) {
    return uint64_t(picture.rgba[0]) | uint64_t(picture.rgba[1]) << 8 | uint64_t(picture.rgba[2]) << 16;
  }

 private:
  static ImageData Picture(uint64_t frame) {
    ImageData image;
    image.width = image.height = 2;
    image.rgba.assign(16, 255);
    image.rgba[0] = frame & 0xff;
    image.rgba[1] = (frame >> 8) & 0xff;
    image.rgba[2] = (frame >> 16) & 0xff;
    return image;
  }
  struct Pending {
    std::string path;
    int framesLeft;
  };
  int delay_;
  std::vector<Pending> pending_;
};

}  // namespace brontor
