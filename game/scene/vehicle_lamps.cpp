#include "game/scene/vehicle_lamps.h"

#include <algorithm>
#include <limits>

#include "platform/core/object.h"
#include "platform/modeling/palette.h"
#include "platform/render/lamp_glow.h"
#include "platform/render/mesh_renderer.h"

namespace brontor {

namespace {

constexpr Color kHeadGlow = Color(1, 0.93f, 0.72f, 1);
constexpr Color kTailGlow = Color(1, 0.1f, 0.08f, 1);
constexpr float kHeadGlowSize = 0.95f;
constexpr float kTailGlowSize = 0.7f;
// Glows sit just out from the lamp's face, so the body never hides them from the front or back.
constexpr float kGlowOut = 0.12f;
// The headlamps' pool of light: how far along the road it reaches and how much it widens.
constexpr float kBeamLength = 16;
constexpr float kBeamSpread = 2.4f;
constexpr float kBeamHeight = 0.06f;

struct Extent {
  Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec3 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  bool Empty() const { return lo.x > hi.x; }
  void Add(Vec3 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
};

// The lamps of one colour, left and right of the middle; each glows at its outer face.
void AddLamps(LampGlow& glow, const Mesh& mesh, Color lampColour, Color glowColour, float size, bool front) {
  Extent sides[2];
  for (const MeshVertex& v : mesh.vertices)
    if (v.color == lampColour) sides[v.position.x < 0 ? 0 : 1].Add(v.position);
  for (const Extent& e : sides) {
    if (e.Empty()) continue;
    const Vec3 mid = (e.lo + e.hi) * 0.5f;
    glow.lamps.push_back({{mid.x, mid.y, front ? e.hi.z + kGlowOut : e.lo.z - kGlowOut}, {0, 0, front ? 1.0f : -1.0f}, glowColour, size});
  }
}

}  // namespace

void AddVehicleLamps(Object& model) {
  const auto* renderer = model.GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  const Mesh& mesh = *renderer->mesh;
  auto* glow = model.AddComponent<LampGlow>();
  AddLamps(*glow, mesh, palette::kHeadlight, kHeadGlow, kHeadGlowSize, true);
  const size_t heads = glow->lamps.size();
  AddLamps(*glow, mesh, palette::kTailLight, kTailGlow, kTailGlowSize, false);
  if (heads == 0) return;
  float left = 0, right = 0, front = glow->lamps[0].at.z;
  for (size_t i = 0; i < heads; ++i) {
    left = std::min(left, glow->lamps[i].at.x);
    right = std::max(right, glow->lamps[i].at.x);
  }
  glow->beamFrom = {(left + right) / 2, kBeamHeight, front};
  glow->beamLength = kBeamLength;
  glow->beamNear = right - left + 1;
  glow->beamFar = glow->beamNear * kBeamSpread;
}

}  // namespace brontor
