#include "platform/ui/sprite_painter.h"

#include <algorithm>
#include <cmath>

namespace brontor {

namespace {
float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

namespace shape {

Shape Circle(Vec2 c, float r) {
  return {[=](Vec2 p) { return (p - c).Length() - r; }, ShapeBounds::Box(c - Vec2{r, r}, c + Vec2{r, r})};
}

Shape Ellipse(Vec2 c, Vec2 radii) {
  // Distance scaled by the gradient: close enough for the one-pixel edge blend.
  auto distance = [=](Vec2 p) {
    Vec2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
    float k = q.Length();
    Vec2 g{q.x / radii.x, q.y / radii.y};
    float gl = g.Length();
    return gl > 1e-6f ? (k - 1) * k / gl : -std::min(radii.x, radii.y);
  };
  return {distance, ShapeBounds::Box(c - radii, c + radii)};
}

Shape RoundedRect(float x, float y, float w, float h, float radius) {
  float r = std::min({radius, w * 0.5f, h * 0.5f});
  Vec2 c{x + w * 0.5f, y + h * 0.5f};
  Vec2 half{w * 0.5f - r, h * 0.5f - r};
  auto distance = [=](Vec2 p) {
    Vec2 q{std::fabs(p.x - c.x) - half.x, std::fabs(p.y - c.y) - half.y};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
  return {distance, ShapeBounds::Box({x, y}, {x + w, y + h})};
}

Shape Polygon(std::vector<Vec2> pts) {
  ShapeBounds box{1e30f, 1e30f, -1e30f, -1e30f};
  for (Vec2 q : pts) box = {std::min(box.left, q.x), std::min(box.top, q.y), std::max(box.right, q.x), std::max(box.bottom, q.y)};
  auto distance = [pts = std::move(pts)](Vec2 p) {
    size_t n = pts.size();
    if (n < 3) return 1e9f;
    float best = Dot2(p - pts[0], p - pts[0]);
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      Vec2 e = pts[j] - pts[i], w = p - pts[i];
      float t = std::clamp(Dot2(w, e) / std::max(Dot2(e, e), 1e-12f), 0.0f, 1.0f);
      Vec2 b = w - e * t;
      best = std::min(best, Dot2(b, b));
      // Even-odd crossing test for the sign.
      if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
          p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
        inside = !inside;
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
  };
  return {distance, box};
}

Shape Line(Vec2 a, Vec2 b, float width) {
  auto distance = [=](Vec2 p) {
    Vec2 pa = p - a, ba = b - a;
    float t = std::clamp(Dot2(pa, ba) / std::max(Dot2(ba, ba), 1e-12f), 0.0f, 1.0f);
    return (pa - ba * t).Length() - width * 0.5f;
  };
  const Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y)}, max{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {distance, ShapeBounds::Box(min, max).Grown(width * 0.5f)};
}

Shape Ring(Vec2 c, float radius, float width) {
  const float outer = radius + width * 0.5f;
  return {[=](Vec2 p) { return std::fabs((p - c).Length() - radius) - width * 0.5f; },
          ShapeBounds::Box(c - Vec2{outer, outer}, c + Vec2{outer, outer})};
}

Shape Union(Shape a, Shape b) {
  const ShapeBounds x = a.Bounds(), y = b.Bounds();
  return {[=](Vec2 p) { return std::min(a(p), b(p)); },
          {std::min(x.left, y.left), std::min(x.top, y.top), std::max(x.right, y.right), std::max(x.bottom, y.bottom)}};
}
Shape Intersect(Shape a, Shape b) {
  const ShapeBounds x = a.Bounds(), y = b.Bounds();
  return {[=](Vec2 p) { return std::max(a(p), b(p)); },
          {std::max(x.left, y.left), std::max(x.top, y.top), std::min(x.right, y.right), std::min(x.bottom, y.bottom)}};
}
Shape Subtract(Shape a, Shape b) {
  return {[=](Vec2 p) { return std::max(a(p), -b(p)); }, a.Bounds()};
}
Shape Grow(Shape s, float d) {
  return {[=](Vec2 p) { return s(p) - d; }, s.Bounds().Grown(std::max(d, 0.0f))};
}
Shape Translate(Shape s, Vec2 offset) {
  const ShapeBounds b = s.Bounds();
  return {[=](Vec2 p) { return s(p - offset); }, {b.left + offset.x, b.top + offset.y, b.right + offset.x, b.bottom + offset.y}};
}

}  // namespace shape

Color Paint::At(Vec2 p) const {
  if (!gradient) return from;
  Vec2 d = end - start;
  float len2 = Dot2(d, d);
  float t = len2 > 0 ? std::clamp(Dot2(p - start, d) / len2, 0.0f, 1.0f) : 0;
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

namespace {

// A value in [0, 1] as a byte, rounded half away from zero as std::lround rounds: the sum is
// exact in double, so the byte is the same, without a call into the C library for each channel
// of each pixel (which the browser's first frame waits for).
uint8_t ToByte(float v) {
  const float scaled = std::clamp(v, 0.0f, 1.0f) * 255;
  return static_cast<uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
}

void Blend(uint8_t* px, Color c, float coverage) {
  float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  if (sa >= 1) {
    // Opaque over anything is the colour itself: most of a shape's inside.
    px[0] = ToByte(c.r);
    px[1] = ToByte(c.g);
    px[2] = ToByte(c.b);
    px[3] = 255;
    return;
  }
  float da = px[3] / 255.0f;
  float oa = sa + da * (1 - sa);
  // Straight alpha "over": colours weighted by their alphas.
  auto mix = [&](float s, uint8_t d) { return ToByte((s * sa + d / 255.0f * da * (1 - sa)) / oa); };
  px[0] = mix(c.r, px[0]);
  px[1] = mix(c.g, px[1]);
  px[2] = mix(c.b, px[2]);
  px[3] = ToByte(oa);
}

// Visits only the pixels within the shape's bounds: coverage reaches half a pixel past the
// edge, so one pixel of margin keeps every pixel that gets any.
void PaintShape(std::vector<uint8_t>& rgba, int w, int h, const Shape& s, const Paint& paint) {
  const ShapeBounds b = s.Bounds().Grown(1);
  auto clampTo = [](float v, int hi) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi))); };
  const int x0 = clampTo(std::floor(b.left), w), x1 = clampTo(std::ceil(b.right), w);
  const int y0 = clampTo(std::floor(b.top), h), y1 = clampTo(std::ceil(b.bottom), h);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Vec2 p{x + 0.5f, y + 0.5f};
      float coverage = std::clamp(0.5f - s(p), 0.0f, 1.0f);
      if (coverage > 0) Blend(&rgba[(size_t(y) * w + x) * 4], paint.At(p), coverage);
    }
}

}  // namespace

SpritePainter::SpritePainter(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void SpritePainter::Fill(const Shape& s, const Paint& paint) { layers_.push_back({s, paint}); }

void SpritePainter::FillOutlined(const Shape& s, const Paint& paint, Color outline, float outlineWidth) {
  Fill(shape::Grow(s, outlineWidth), Paint::Solid(outline));
  Fill(s, paint);
}

ImagePtr SpritePainter::Finish() {
  auto image = std::make_shared<ImageData>();
  image->width = width_;
  image->height = height_;
  image->PaintLater([w = width_, h = height_, layers = std::move(layers_)](std::vector<uint8_t>& rgba) {
    rgba.assign(size_t(w) * h * 4, 0);
    for (const Layer& l : layers) PaintShape(rgba, w, h, l.shape, l.paint);
  });
  layers_.clear();
  return image;
}

}  // namespace brontor
