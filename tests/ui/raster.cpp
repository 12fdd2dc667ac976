#include "tests/ui/raster.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace brontor::test {

namespace {

Color Sample(const ImageData& img, float u, float v) {
  float x = u * img.width - 0.5f, y = v * img.height - 0.5f;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  auto at = [&](int xi, int yi) {
    xi = std::clamp(xi, 0, img.width - 1);
    yi = std::clamp(yi, 0, img.height - 1);
    const uint8_t* p = &img.Pixels()[(size_t(yi) * img.width + xi) * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
  };
  auto mix = [](Color a, Color b, float t) {
    return Color(Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t));
  };
  return mix(mix(at(x0, y0), at(x0 + 1, y0), fx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

void Put(ImageData& out, int x, int y, Color c) {
  uint8_t* p = &out.rgba[(size_t(y) * out.width + x) * 4];
  float da = p[3] / 255.0f, sa = c.a;
  float oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  float src[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) {
    float v = (src[i] * sa + p[i] / 255.0f * da * (1 - sa)) / oa;
    p[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  }
  p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void Triangle(const Quad2D& q, int a, int b, int c, ImageData& out) {
  float x0 = q.px[a], y0 = q.py[a], x1 = q.px[b], y1 = q.py[b], x2 = q.px[c], y2 = q.py[c];
  float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
  if (std::fabs(area) < 1e-9f) return;
  int minX = std::max(0, static_cast<int>(std::floor(std::min({x0, x1, x2}))));
  int maxX = std::min(out.width - 1, static_cast<int>(std::ceil(std::max({x0, x1, x2}))));
  int minY = std::max(0, static_cast<int>(std::floor(std::min({y0, y1, y2}))));
  int maxY = std::min(out.height - 1, static_cast<int>(std::ceil(std::max({y0, y1, y2}))));
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float w0 = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area;
      float w1 = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area;
      float w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      Color c2 = q.color;
      if (q.image) {
        float u = w0 * q.u[a] + w1 * q.u[b] + w2 * q.u[c];
        float v = w0 * q.v[a] + w1 * q.v[b] + w2 * q.v[c];
        c2 = c2 * Sample(*q.image, u, v);
      }
      Put(out, x, y, c2);
    }
}

}  // namespace

ImageData Rasterise(const DrawList2D& list, int width, int height, Color clear) {
  ImageData out;
  out.width = width;
  out.height = height;
  out.rgba.resize(size_t(width) * height * 4);
  for (size_t i = 0; i < size_t(width) * height; ++i) {
    out.rgba[i * 4 + 0] = static_cast<uint8_t>(clear.r * 255);
    out.rgba[i * 4 + 1] = static_cast<uint8_t>(clear.g * 255);
    out.rgba[i * 4 + 2] = static_cast<uint8_t>(clear.b * 255);
    out.rgba[i * 4 + 3] = static_cast<uint8_t>(clear.a * 255);
  }
  for (const Quad2D& q : list.quads) {
    Triangle(q, 0, 1, 2, out);
    Triangle(q, 0, 2, 3, out);
  }
  return out;
}

float CoveredShare(const ImageData& image) {
  size_t n = size_t(image.width) * image.height, covered = 0;
  const std::vector<uint8_t>& pixels = image.Pixels();
  for (size_t i = 0; i < n; ++i) covered += pixels[i * 4 + 3] > 127;
  return n ? float(covered) / float(n) : 0;
}

}  // namespace brontor::test
