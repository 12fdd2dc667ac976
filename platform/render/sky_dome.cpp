#include "platform/render/sky_dome.h"

#include <cmath>

namespace brontor {

namespace {
constexpr int kRings = 16;
constexpr int kSlices = 32;
}  // namespace

MeshPtr SkyDomeMesh() {
  static const MeshPtr dome = [] {
    auto m = std::make_shared<Mesh>();
    m->name = "SkyDome";
    for (int r = 0; r <= kRings; ++r) {
      float lat = kPi * (float(r) / kRings - 0.5f);
      for (int s = 0; s <= kSlices; ++s) {
        float lon = 2 * kPi * float(s) / kSlices;
        Vec3 p{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
        m->vertices.push_back({p, -p, Color::White()});
      }
    }
    for (int r = 0; r < kRings; ++r)
      for (int s = 0; s < kSlices; ++s) {
        uint32_t a = r * (kSlices + 1) + s, b = a + kSlices + 1;
        m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
      }
    m->ComputeBounds();
    return m;
  }();
  return dome;
}

}  // namespace brontor
