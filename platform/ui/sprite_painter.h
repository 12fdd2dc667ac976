#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/draw2d.h"

namespace brontor {

// A box in image pixels that holds everything inside a shape.
struct ShapeBounds {
  float left = -1e30f, top = -1e30f, right = 1e30f, bottom = 1e30f;
  static ShapeBounds Box(Vec2 min, Vec2 max) { return {min.x, min.y, max.x, max.y}; }
  ShapeBounds Grown(float d) const { return {left - d, top - d, right + d, bottom + d}; }
};

// A shape as a signed distance in pixels: negative inside, positive outside. Coordinates are
// image pixels, origin top left, y down; (0.5, 0.5) is the centre of the first pixel. Its
// bounds hold its inside, so painting visits only the pixels there; a shape made from a bare
// distance function has no bounds and is painted over the whole image.
class Shape {
 public:
  using Distance = std::function<float(Vec2)>;
  Shape() = default;
  template <class F, class = std::enable_if_t<std::is_invocable_r_v<float, F, Vec2>>>
  Shape(F distance, ShapeBounds bounds = {}) : distance_(std::move(distance)), bounds_(bounds) {}

  float operator()(Vec2 p) const { return distance_(p); }
  const ShapeBounds& Bounds() const { return bounds_; }

 private:
  Distance distance_;
  ShapeBounds bounds_;
};

namespace shape {
Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape RoundedRect(float x, float y, float w, float h, float radius);
// A closed polygon in either winding; may be concave.
Shape Polygon(std::vector<Vec2> points);
// A line from a to b with round ends, width across.
Shape Line(Vec2 a, Vec2 b, float width);
// A circle's rim between radius - width / 2 and radius + width / 2.
Shape Ring(Vec2 centre, float radius, float width);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// Grows (positive) or shrinks (negative) a shape by d pixels.
Shape Grow(Shape s, float d);
Shape Translate(Shape s, Vec2 offset);
}  // namespace shape

// What a shape is filled with: a colour, or a linear gradient between two points.
struct Paint {
  Color from = Color::White();
  Color to = Color::White();
  Vec2 start, end;
  bool gradient = false;

  static Paint Solid(Color c) { return {c, c, {}, {}, false}; }
  static Paint Linear(Vec2 start, Color from, Vec2 end, Color to) { return {from, to, start, end, true}; }
  Color At(Vec2 p) const;
};

// Paints anti-aliased shapes into a straight-alpha RGBA image, one over another. The shapes
// are noted down and painted when the finished image's pixels are first read.
class SpritePainter {
 public:
  SpritePainter(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Fill(const Shape& s, const Paint& paint);
  void Fill(const Shape& s, Color color) { Fill(s, Paint::Solid(color)); }
  // The shape with a rim of outlineWidth pixels around it (drawn first, behind).
  void FillOutlined(const Shape& s, const Paint& paint, Color outline, float outlineWidth);

  // Conveniences for the common shapes.
  void FillCircle(Vec2 centre, float radius, Color color) { Fill(shape::Circle(centre, radius), color); }
  void FillRoundedRect(float x, float y, float w, float h, float radius, Color color) {
    Fill(shape::RoundedRect(x, y, w, h, radius), color);
  }
  void FillPolygon(std::vector<Vec2> points, Color color) { Fill(shape::Polygon(std::move(points)), color); }
  void DrawLine(Vec2 a, Vec2 b, float width, Color color) { Fill(shape::Line(a, b, width), color); }

  // Hands the finished image over; the painter is empty afterwards.
  ImagePtr Finish();

 private:
  struct Layer {
    Shape shape;
    Paint paint;
  };
  int width_, height_;
  std::vector<Layer> layers_;
};

}  // namespace brontor
