#include "game/scene/track_pictures.h"

#include "platform/ui/sprite_painter.h"

namespace brontor {

ImagePtr PaintTrackPicture(int lanes) {
  constexpr int kW = 512, kH = 320;
  SpritePainter p(kW, kH);
  const Color skyTop = Color::FromRgb8(86, 110, 190), skyLow = Color::FromRgb8(255, 176, 120);
  p.Fill(shape::RoundedRect(0, 0, kW, kH, 28), Paint::Linear({0, 0}, skyTop, {0, kH * 0.45f}, skyLow));
  p.Fill(shape::Intersect(shape::RoundedRect(0, 0, kW, kH, 28), shape::Polygon({{0, kH * 0.45f}, {kW, kH * 0.45f}, {kW, kH}, {0, kH}})),
         Color::FromRgb8(92, 170, 80));
  // The road narrows to a vanishing point on the horizon.
  const Vec2 vanish{kW * 0.5f, kH * 0.45f};
  const float halfBottom = 90.0f + 45.0f * static_cast<float>(lanes);
  auto edge = [&](float t) { return Vec2{vanish.x + (t - 0.5f) * 2 * halfBottom, static_cast<float>(kH)}; };
  p.FillPolygon({vanish + Vec2{-6, 0}, vanish + Vec2{6, 0}, edge(1), edge(0)}, Color::FromRgb8(58, 56, 72));
  for (int i = 1; i < lanes; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(lanes);
    Vec2 bottom = edge(t);
    for (int dash = 0; dash < 6; ++dash) {
      float a = 0.12f + 0.15f * static_cast<float>(dash), b = a + 0.08f;
      p.DrawLine(vanish + (bottom - vanish) * a, vanish + (bottom - vanish) * b, 2 + 6 * b, Color::FromRgb8(255, 236, 160));
    }
  }
  p.DrawLine(vanish, edge(0), 6, Color::White());
  p.DrawLine(vanish, edge(1), 6, Color::White());
  return p.Finish();
}

ImagePtr TrackPicture(int lanes) {
  static ImagePtr pictures[5];
  lanes = lanes < 2 ? 2 : (lanes > 4 ? 4 : lanes);
  if (!pictures[lanes]) pictures[lanes] = PaintTrackPicture(lanes);
  return pictures[lanes];
}

}  // namespace brontor
