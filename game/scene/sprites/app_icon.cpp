#include "game/scene/sprites/app_icon.h"

#include <tuple>
#include <vector>

#include "game/scene/sprites/sprite_style.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {

using namespace sprite_style;

namespace {

constexpr float kDesign = 256;  // the icon is drawn on a 256-unit tile and scaled
constexpr Color kSkyTop = Color::FromRgb8(0x3a, 0x1c, 0x71);
constexpr Color kSkyLow = Color::FromRgb8(0xff, 0x7a, 0x4a);
constexpr Color kGround = Color::FromRgb8(0x2e, 0x9e, 0x5b);
constexpr Color kRoad = Color::FromRgb8(0x4a, 0x4e, 0x5e);
constexpr Color kDash = Color::FromRgb8(0xff, 0xd8, 0x3a);
constexpr Color kCarLight = Color::FromRgb8(0xff, 0x4d, 0x4d);
constexpr Color kCarDark = Color::FromRgb8(0xb8, 0x10, 0x24);
constexpr Color kGlass = Color::FromRgb8(0x6c, 0xd6, 0xff);

class ScaledPainter {
 public:
  // The design's tile drawn `margin` (a share of the size) in from each edge.
  explicit ScaledPainter(int size, float margin = 0)
      : p_(size, size), k_(static_cast<float>(size) * (1 - 2 * margin) / kDesign), o_(static_cast<float>(size) * margin) {}
  Vec2 At(float x, float y) const { return {o_ + x * k_, o_ + y * k_}; }
  float Len(float v) const { return v * k_; }
  Shape Rect(float x, float y, float w, float h, float r) const {
    return shape::RoundedRect(o_ + x * k_, o_ + y * k_, w * k_, h * k_, r * k_);
  }
  Shape Poly(std::initializer_list<Vec2> pts) const {
    std::vector<Vec2> scaled;
    for (Vec2 q : pts) scaled.push_back(At(q.x, q.y));
    return shape::Polygon(std::move(scaled));
  }
  SpritePainter& operator*() { return p_; }
  SpritePainter* operator->() { return &p_; }

 private:
  SpritePainter p_;
  float k_;
  float o_;
};

// On its rounded tile, or (bleed) out to the picture's edges, as a phone's mask cuts it.
void PaintScenery(ScaledPainter& s, bool bleed = false) {
  const Paint sky = Paint::Linear(s.At(0, 20), kSkyTop, s.At(0, 150), kSkyLow);
  const Shape tile = bleed ? s.Rect(-64, -64, 384, 384, 0) : s.Rect(12, 12, 232, 232, 48);
  if (bleed) s->Fill(tile, sky);
  else s->FillOutlined(tile, sky, kInk, s.Len(8));
  // Ground and road below the horizon, kept inside the tile; out to the edges the road widens on
  // as it comes.
  if (bleed) {
    s->Fill(shape::Intersect(tile, s.Rect(-64, 130, 384, 254, 0)), kGround);
    s->Fill(shape::Intersect(tile, s.Poly({{112, 130}, {144, 130}, {349, 384}, {-93, 384}})), kRoad);
  } else {
    s->Fill(shape::Intersect(tile, s.Rect(12, 130, 232, 114, 0)), kGround);
    s->Fill(shape::Intersect(tile, s.Poly({{112, 130}, {144, 130}, {236, 244}, {20, 244}})), kRoad);
  }
  for (auto [y, h, w] : {std::tuple{136.0f, 8.0f, 4.0f}, {150, 12, 5}})
    s->Fill(s.Rect(128 - w / 2, y, w, h, w / 2), kDash);
  // The sun sets behind the road's far end.
  s->Fill(shape::Intersect(shape::Circle(s.At(176, 130), s.Len(34)), s.Rect(0, 0, 256, 130, 0)), Color::FromRgb8(0xff, 0xe0, 0x6a));
}

// The car in its own units, drawn at four fifths, standing on the road near the bottom.
struct CarFrame {
  const ScaledPainter& s;
  static constexpr float kScale = 0.78f;
  Vec2 At(float x, float y) const { return s.At(128 + (x - 128) * kScale, 228 + (y - 228) * kScale); }
  float Len(float v) const { return s.Len(v * kScale); }
  Shape Rect(float x, float y, float w, float h, float r) const {
    Vec2 a = At(x, y);
    return shape::RoundedRect(a.x, a.y, Len(w), Len(h), Len(r));
  }
};

void PaintCar(ScaledPainter& s) {
  const CarFrame c{s};
  // Seen from behind: wheels, body, cabin with its rear window, tail lights.
  for (float x : {66.0f, 162.0f}) s->Fill(c.Rect(x, 196, 28, 34, 8), kInk);
  s->FillOutlined(shape::Union(c.Rect(58, 150, 140, 62, 18), c.Rect(82, 118, 92, 48, 16)),
                  Paint::Linear(c.At(0, 118), kCarLight, c.At(0, 212), kCarDark), kInk, s.Len(7));
  s->Fill(c.Rect(94, 128, 68, 28, 9), Paint::Linear(c.At(0, 128), kWhite, c.At(0, 156), kGlass));
  for (float x : {68.0f, 160.0f}) s->Fill(c.Rect(x, 166, 28, 14, 6), kBolt);
  s->Fill(c.Rect(108, 186, 40, 12, 4), kInk.WithAlpha(0.8f));
  s->Fill(shape::Line(c.At(72, 158), c.At(100, 158), c.Len(5)), kShine);
}

}  // namespace

ImagePtr PaintAppIcon(int size) {
  ScaledPainter s(size);
  PaintScenery(s);
  PaintCar(s);
  return s->Finish();
}

ImagePtr PaintMaskableAppIcon(int size) {
  // A mask keeps at least the middle circle of four fifths of the size: the car stays inside it.
  ScaledPainter s(size, 0.12f);
  PaintScenery(s, true);
  PaintCar(s);
  return s->Finish();
}

}  // namespace brontor
