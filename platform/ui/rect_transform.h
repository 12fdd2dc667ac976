#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_geometry.h"

namespace brontor {

class Canvas;

// Where a user-interface object sits inside its parent's rect, in canvas units.
// Anchors and pivot are fractions of the parent's rect with (0, 0) at its bottom left and
// y growing upwards; anchoredPosition is the pivot's offset from the anchor point (from the
// anchors' pivot-weighted point when they are apart); sizeDelta is how much larger the rect is
// than the gap between the anchors. An object in a canvas without a RectTransform fills its parent.
// The object's Transform scale (x, y) and rotation about z act around the pivot, on children too.
class RectTransform : public ComponentT<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  // Laid out against its parent's whole rect, out under a notch or a home indicator (a
  // backdrop), where everything else keeps to the part of it clear of the screen's insets; its
  // own children keep clear again.
  bool extendsUnderInsets = false;

  // Anchors at one point, with a fixed size.
  void SetAnchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
  // Stretched to the parent with the given insets (canvas units) from its edges.
  void SetStretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // The rect's size in canvas units for a parent of the given size.
  Vec2 SizeIn(Vec2 parentSize) const;
};

// Where an object of a canvas lies on the screen. rect is in the object's own frame (window
// pixels before its and its ancestors' scale and rotation); toScreen maps that frame to window
// pixels (identity unless something is scaled or rotated).
struct UiLayout {
  UiRect rect;
  // The part of rect clear of the window's safe-area insets, in the same frame; children are
  // anchored in it. The whole rect wherever no inset reaches.
  UiRect safe;
  Affine2 toScreen;
  // Window pixels per canvas unit.
  float scale = 1;
  // Labels draw at this many times their size (the player's larger text).
  float textScale = 1;
  const Canvas* canvas = nullptr;
};

// Lays out a child inside its parent's layout.
UiLayout LayoutChild(const UiLayout& parent, const Object& child);
// The layout of a canvas object for a window of the given size and safe-area insets.
UiLayout LayoutCanvas(const Canvas& canvas, float screenWidth, float screenHeight, const UiInsets& insets = {});
// The outermost canvas an object belongs to, or null when it is not part of a user interface.
const Canvas* FindRootCanvas(const Object& object);
// Layout of any object of a canvas; nothing when it belongs to no canvas.
std::optional<UiLayout> ComputeLayout(const Object& object, float screenWidth, float screenHeight,
                                      const UiInsets& insets = {});
// Its axis-aligned screen rect (window pixels, origin top left).
std::optional<UiRect> ScreenRect(const Object& object, float screenWidth, float screenHeight,
                                 const UiInsets& insets = {});

}  // namespace brontor
