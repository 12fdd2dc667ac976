#include "platform/ui/graphic.h"

namespace brontor {

namespace {
void KeepImage(DrawList2D& out, const ImagePtr& image) {
  if (image && (out.images.empty() || out.images.back() != image)) out.images.push_back(image);
}
}  // namespace

void AddQuad(DrawList2D& out, const UiRect& r, float u0, float v0, float u1, float v1, Color color,
             const ImagePtr& image) {
  Quad2D q;
  float x1 = r.x + r.w, y1 = r.y + r.h;
  q.px[0] = r.x, q.py[0] = r.y, q.u[0] = u0, q.v[0] = v0;
  q.px[1] = x1, q.py[1] = r.y, q.u[1] = u1, q.v[1] = v0;
  q.px[2] = x1, q.py[2] = y1, q.u[2] = u1, q.v[2] = v1;
  q.px[3] = r.x, q.py[3] = y1, q.u[3] = u0, q.v[3] = v1;
  q.color = color;
  q.image = image.get();
  out.quads.push_back(q);
  KeepImage(out, image);
}

void AddTriangle(DrawList2D& out, Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, Color color,
                 const ImagePtr& image) {
  Quad2D q;
  Vec2 p[4] = {a, b, c, c};
  Vec2 uv[4] = {ua, ub, uc, uc};
  for (int i = 0; i < 4; ++i) {
    q.px[i] = p[i].x, q.py[i] = p[i].y, q.u[i] = uv[i].x, q.v[i] = uv[i].y;
  }
  q.color = color;
  q.image = image.get();
  out.quads.push_back(q);
  KeepImage(out, image);
}

}  // namespace brontor
