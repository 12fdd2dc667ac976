#include "platform/ui/sprite_painter.h"

#include <algorithm>
#include <cmath>

namespace brontor {

namespace {
float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

namespace shape {

Shape Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return (p - c).Length() - r; };
}

Shape Ellipse(Vec2 c, Vec2 radii) {
  // Distance scaled by the gradient: close enough for the one-pixel edge blend.
  return [=](Vec2 p) {
    Vec2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
    float k = q.Length();
    Vec2 g{q.x / radii.x, q.y / radii.y};
    float gl = g.Length();
    return gl > 1e-6f ? (k - 1) * k / gl : -std::min(radii.x, radii.y);
  };
}

Shape RoundedRect(float x, float y, float w, float h, float radius) {
  float r = std::min({radius, w * 0.5f, h * 0.5f});
  Vec2 c{x + w * 0.5f, y + h * 0.5f};
  Vec2 half{w * 0.5f - r, h * 0.5f - r};
  return [=](Vec2 p) {
    Vec2 q{std::fabs(p.x - c.x) - half.x, std::fabs(p.y - c.y) - half.y};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
}

Shape Polygon(std::vector<Vec2> pts) {
  return [pts = std::move(pts)](Vec2 p) {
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
}

Shape Line(Vec2 a, Vec2 b, float width) {
  return [=](Vec2 p) {
    Vec2 pa = p - a, ba = b - a;
    float t = std::clamp(Dot2(pa, ba) / std::max(Dot2(ba, ba), 1e-12f), 0.0f, 1.0f);
    return (pa - ba * t).Length() - width * 0.5f;
  };
}

Shape Ring(Vec2 c, float radius, float width) {
  return [=](Vec2 p) { return std::fabs((p - c).Length() - radius) - width * 0.5f; };
}

Shape Union(Shape a, Shape b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Shape Intersect(Shape a, Shape b) {
  return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
Shape Subtract(Shape a, Shape b) {
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
Shape Grow(Shape s, float d) {
  return [=](Vec2 p) { return s(p) - d; };
}
Shape Translate(Shape s, Vec2 offset) {
  return [=](Vec2 p) { return s(p - offset); };
}

}  // namespace shape

Color Paint::At(Vec2 p) const {
  if (!gradient) return from;
  Vec2 d = end - start;
  float len2 = Dot2(d, d);
  float t = len2 > 0 ? std::clamp(Dot2(p - start, d) / len2, 0.0f, 1.0f) : 0;
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

SpritePainter::SpritePainter(int width, int height) : image_(std::make_shared<ImageData>()) {
  image_->width = std::max(width, 1);
  image_->height = std::max(height, 1);
  image_->rgba.assign(size_t(image_->width) * image_->height * 4, 0);
}

void SpritePainter::Blend(size_t index, Color c, float coverage) {
  uint8_t* px = &image_->rgba[index * 4];
  float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  if (sa >= 1) {  // opaque over anything is itself (the same bytes the blend below gives)
    px[0] = byte(c.r);
    px[1] = byte(c.g);
    px[2] = byte(c.b);
    px[3] = 255;
    return;
  }
  float da = px[3] / 255.0f;
  float oa = sa + da * (1 - sa);
  // Straight alpha "over": colours weighted by their alphas.
  auto mix = [&](float s, uint8_t d) { return byte((s * sa + d / 255.0f * da * (1 - sa)) / oa); };
  px[0] = mix(c.r, px[0]);
  px[1] = mix(c.g, px[1]);
  px[2] = mix(c.b, px[2]);
  px[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void SpritePainter::Fill(const Shape& s, const Paint& paint) {
  // A shape's distance changes by about a pixel per pixel, so one sample at the centre of a tile
  // tells whether the shape's edge can reach any of its pixels: most tiles of a thin line lie
  // wholly outside, most of a big fill wholly inside. The reach is doubled for the distances
  // that are estimates (an ellipse's).
  constexpr int kTile = 8;
  constexpr float kReach = 0.5f + 2 * 0.7072f * kTile;
  const int w = image_->width, h = image_->height;
  for (int ty = 0; ty < h; ty += kTile)
    for (int tx = 0; tx < w; tx += kTile) {
      const int xEnd = std::min(tx + kTile, w), yEnd = std::min(ty + kTile, h);
      const float centre = s({(tx + xEnd) * 0.5f, (ty + yEnd) * 0.5f});
      if (centre > kReach) continue;
      const bool inside = centre < -kReach;
      for (int y = ty; y < yEnd; ++y)
        for (int x = tx; x < xEnd; ++x) {
          Vec2 p{x + 0.5f, y + 0.5f};
          float coverage = inside ? 1.0f : std::clamp(0.5f - s(p), 0.0f, 1.0f);
          if (coverage > 0) Blend(size_t(y) * w + x, paint.At(p), coverage);
        }
    }
}

void SpritePainter::FillOutlined(const Shape& s, const Paint& paint, Color outline, float outlineWidth) {
  Fill(shape::Grow(s, outlineWidth), Paint::Solid(outline));
  Fill(s, paint);
}

ImagePtr SpritePainter::Finish() {
  ImagePtr out = image_;
  image_ = std::make_shared<ImageData>();
  return out;
}

}  // namespace brontor
