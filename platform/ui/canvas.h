#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// How the reference resolution is scaled to the window.
enum class CanvasMatch {
  // Scale by the smaller of the two ratios: the whole reference layout fits in the window and
  // the canvas grows along the other axis.
  Expand,
  // Scale by the larger ratio: the reference layout covers the window and is cut along one axis.
  Shrink,
  // Blend the width and height ratios logarithmically by matchWidthOrHeight (0 width, 1 height).
  WidthOrHeight,
};

// The root of a user-interface tree. Its rect is the whole window; children lay out in canvas
// units, which are reference-resolution pixels scaled to the window.
class Canvas : public ComponentT<Canvas> {
 public:
  Vec2 referenceResolution{1080, 1920};
  CanvasMatch match = CanvasMatch::Expand;
  float matchWidthOrHeight = 0;
  // Canvases draw from low to high; the highest catches the pointer first.
  int sortOrder = 0;
  // Its layout keeps clear of the window's safe-area insets and scales to fit what is left; a
  // canvas that follows points of the world (labels over cars) wants the whole window.
  bool keepsToSafeArea = true;

  // Window pixels per canvas unit.
  float ScaleFactor(float screenWidth, float screenHeight) const;

  Canvas() = default;
  Canvas(const Canvas& other);
  ~Canvas() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Every canvas that is enabled on an active object, in no particular order.
  static const std::vector<Canvas*>& Shown();

 private:
  bool registered_ = false;
};

}  // namespace brontor
