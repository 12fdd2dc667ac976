#include "platform/modeling/palette.h"

#include "platform/core/math.h"

namespace brontor {

Color Shade(Color c, float factor) {
  if (factor <= 1) {
    float f = Clamp01(factor);
    return {c.r * f, c.g * f, c.b * f, c.a};
  }
  float t = Clamp01(factor - 1);
  return {Lerp(c.r, 1.0f, t), Lerp(c.g, 1.0f, t), Lerp(c.b, 1.0f, t), c.a};
}

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace brontor
