#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace brontor {

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

float Canvas::ScaleFactor(float screenWidth, float screenHeight) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
  float rw = screenWidth / referenceResolution.x;
  float rh = screenHeight / referenceResolution.y;
  switch (match) {
    case CanvasMatch::Expand:
      return std::min(rw, rh);
    case CanvasMatch::Shrink:
      return std::max(rw, rh);
    case CanvasMatch::WidthOrHeight: {
      float t = Clamp01(matchWidthOrHeight);
      return std::exp2(Lerp(std::log2(rw), std::log2(rh), t));
    }
  }
  return 1;
}

Canvas::Canvas(const Canvas& other)
    : ComponentT<Canvas>(other),
      referenceResolution(other.referenceResolution),
      match(other.match),
      matchWidthOrHeight(other.matchWidthOrHeight),
      sortOrder(other.sortOrder),
      keepsToSafeArea(other.keepsToSafeArea) {}

// The engine frees its objects without disabling them when it goes away.
Canvas::~Canvas() { OnDisable(); }

void Canvas::OnEnable() {
  if (!registered_) Registry().push_back(this);
  registered_ = true;
}

void Canvas::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  registered_ = false;
}

void Canvas::OnDestroy() { OnDisable(); }

const std::vector<Canvas*>& Canvas::Shown() { return Registry(); }

}  // namespace brontor
