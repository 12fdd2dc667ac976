#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brontor {

namespace {

UiRect FitAspect(const UiRect& r, const ImageData& img) {
  if (img.width <= 0 || img.height <= 0 || r.w <= 0 || r.h <= 0) return r;
  float aspect = float(img.width) / float(img.height);
  if (r.w / r.h > aspect) {
    float w = r.h * aspect;
    return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
  }
  float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

// Start directions of the radial fill, in the rect's unit square with y down.
constexpr Vec2 kRadialStart[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

void Image::Populate(const UiLayout& layout, DrawList2D& out) const {
  UiRect r = layout.rect;
  if (r.w <= 0 || r.h <= 0) return;
  if (preserveAspect && sprite) r = FitAspect(r, *sprite);
  float amount = Clamp01(fillAmount);
  Color c = DrawColor();
  switch (fillMethod) {
    case FillMethod::None:
      if (type == ImageType::Sliced && sprite) {
        AddSlicedQuads(out, r, sprite, border, pixelsPerUnit, layout.scale, c);
      } else {
        AddQuad(out, r, 0, 0, 1, 1, c, sprite);
      }
      return;
    case FillMethod::Horizontal: {
      if (amount <= 0) return;
      float w = r.w * amount;
      if (fillOrigin == fill_origin::kRight)
        AddQuad(out, {r.x + r.w - w, r.y, w, r.h}, 1 - amount, 0, 1, 1, c, sprite);
      else
        AddQuad(out, {r.x, r.y, w, r.h}, 0, 0, amount, 1, c, sprite);
      return;
    }
    case FillMethod::Vertical: {
      if (amount <= 0) return;
      float h = r.h * amount;
      if (fillOrigin == fill_origin::kTop)
        AddQuad(out, {r.x, r.y, r.w, h}, 0, 0, 1, amount, c, sprite);
      else
        AddQuad(out, {r.x, r.y + r.h - h, r.w, h}, 0, 1 - amount, 1, 1, c, sprite);
      return;
    }
    case FillMethod::Radial360:
      if (amount > 0) PopulateRadial(r, amount, out);
      return;
  }
}

void AddSlicedQuads(DrawList2D& out, const UiRect& r, const ImagePtr& sprite, const SliceBorder& border,
                    float pixelsPerUnit, float scale, Color color) {
  const ImageData& img = *sprite;
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  float l = border.left / ppu * scale, rt = border.right / ppu * scale;
  float t = border.top / ppu * scale, b = border.bottom / ppu * scale;
  // A rect smaller than its borders shrinks them alike, as a pill does.
  float fx = (l + rt) > r.w ? r.w / (l + rt) : 1;
  float fy = (t + b) > r.h ? r.h / (t + b) : 1;
  float f = std::min(fx, fy);
  l *= f, rt *= f, t *= f, b *= f;
  float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
  float ys[4] = {r.y, r.y + t, r.y + r.h - b, r.y + r.h};
  float w = float(std::max(img.width, 1)), h = float(std::max(img.height, 1));
  float us[4] = {0, border.left / w, 1 - border.right / w, 1};
  float vs[4] = {0, border.top / h, 1 - border.bottom / h, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      UiRect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (cell.w <= 0 || cell.h <= 0) continue;
      AddQuad(out, cell, us[col], vs[row], us[col + 1], vs[row + 1], color, sprite);
    }
}

// A fan around the centre, split at the rect's corners so every triangle has its outer edge on
// one side of the rect. Angles are measured in the rect's unit square, so 45 degrees is a corner.
void Image::PopulateRadial(const UiRect& r, float amount, DrawList2D& out) const {
  Vec2 start = kRadialStart[std::clamp(fillOrigin, 0, 3)];
  float dir = fillClockwise ? 1.0f : -1.0f;
  auto pointAt = [&](float deg) {
    float a = deg * kDegToRad * dir;
    // A clockwise turn on a y-down screen is the usual rotation formula.
    Vec2 d{start.x * std::cos(a) - start.y * std::sin(a), start.x * std::sin(a) + start.y * std::cos(a)};
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    d = d * (1.0f / m);
    return Vec2{r.x + (d.x + 1) * 0.5f * r.w, r.y + (d.y + 1) * 0.5f * r.h};
  };
  auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.w, (p.y - r.y) / r.h}; };
  float end = amount * 360.0f;
  std::vector<float> cuts{0};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
    if (corner < end) cuts.push_back(corner);
  cuts.push_back(end);
  Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  Color c = DrawColor();
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    Vec2 a = pointAt(cuts[i]), b = pointAt(cuts[i + 1]);
    AddTriangle(out, centre, a, b, uvOf(centre), uvOf(a), uvOf(b), c, sprite);
  }
}

}  // namespace brontor
