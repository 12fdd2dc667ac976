#pragma once

#include "platform/ui/graphic.h"

namespace brontor {

enum class ImageType {
  Simple,  // the sprite stretched over the rect
  Sliced,  // nine-slice: the border stays its size, the middle stretches
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// fillOrigin values per method.
namespace fill_origin {
inline constexpr int kLeft = 0, kRight = 1;              // Horizontal
inline constexpr int kBottom = 0, kTop = 1;              // Vertical
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;  // Radial360
}  // namespace fill_origin

// Sprite insets that a sliced image keeps unstretched, in sprite pixels.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// Appends a sprite drawn nine-slice over r: its border (sprite pixels, pixelsPerUnit to a canvas
// unit, scale window pixels to a unit) keeps its size, the middle stretches.
void AddSlicedQuads(DrawList2D& out, const UiRect& r, const ImagePtr& sprite, const SliceBorder& border,
                    float pixelsPerUnit, float scale, Color color);

// A sprite (or a plain colour when there is none), tinted by its colour, optionally filled.
class Image : public ComponentT<Image, Graphic> {
 public:
  ImagePtr sprite;
  ImageType type = ImageType::Simple;
  SliceBorder border;
  // Sprite pixels per canvas unit for the sliced border.
  float pixelsPerUnit = 1;
  bool preserveAspect = false;

  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // May be set outside 0..1; drawing uses it clamped.
  float fillAmount = 1;

  bool IsFilled() const { return fillMethod != FillMethod::None; }
  void Populate(const UiLayout& layout, DrawList2D& out) const override;

 private:
  void PopulateRadial(const UiRect& r, float amount, DrawList2D& out) const;
};

}  // namespace brontor
