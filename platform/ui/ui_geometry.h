#pragma once

#include "platform/core/math.h"

namespace brontor {

// An axis-aligned rectangle in pixels, origin at the top left, y growing downwards.
struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr bool operator==(const UiRect&) const = default;
};

// How far in from each edge of the window a notch, rounded corners or a home indicator reach,
// in window pixels: what lies inside them is clear for the player to see and touch.
struct UiInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr bool operator==(const UiInsets&) const = default;
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after o.
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const;
  constexpr bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

  static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counter-clockwise on screen for positive degrees (the y axis points down).
  static Affine2 Rotate(float degrees);
};

// The axis-aligned bounds of a rectangle after a map.
UiRect TransformBounds(const Affine2& m, const UiRect& r);

}  // namespace brontor
