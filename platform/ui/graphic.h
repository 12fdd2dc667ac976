#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/render/draw2d.h"
#include "platform/ui/rect_transform.h"

namespace brontor {

// Something a canvas draws: an image or a text. It may catch pointer hits over its rect.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether the pointer hit test sees this graphic (transparent ones included).
  bool raycastTarget = true;

  // Appends this graphic's quads in its object's frame (the coordinates of layout.rect).
  virtual void Populate(const UiLayout& layout, DrawList2D& out) const = 0;

  // The colour a button multiplies in to show its state; white when no button drives it.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  Color DrawColor() const { return color * tint_; }

 private:
  Color tint_ = Color::White();
};

// Appends an axis-aligned quad with the given uv corners (u0, v0 at the top left).
void AddQuad(DrawList2D& out, const UiRect& r, float u0, float v0, float u1, float v1, Color color,
             const ImagePtr& image);
// Appends a triangle as a quad whose last two corners meet.
void AddTriangle(DrawList2D& out, Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, Color color,
                 const ImagePtr& image);

}  // namespace brontor
