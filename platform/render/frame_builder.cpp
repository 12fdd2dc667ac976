#include "platform/render/frame_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/lamp_glow.h"
#include "platform/render/light.h"
#include "platform/render/lightning_flash.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"

namespace brontor {

namespace {

// Streaks this close to the eye or closer are left out; beyond it they brighten over
// kStreakFadeRange. At 19 units the fade is (19 - 9) / 20 = 0.5, at 29 it is full.
constexpr float kStreakFadeNear = 9.0f;
// The shadow map looks at the road from this far up the light, and holds depths this far either
// side of the road. A tight depth range keeps the depth bias to a sliver of a unit, so shadows
// start right at the foot of what casts them.
constexpr float kShadowEyeDistance = 200;
constexpr float kShadowDepth = 60;
constexpr float kStreakFadeRange = 20.0f;

struct Plane {
  Vec3 n;
  float d;
};

// The six planes of a view-projection matrix, pointing inwards.
void FrustumPlanes(const Mat4& vp, Plane out[6]) {
  // Elements are stored column by column, so a row is every fourth one. A point is inside when its
  // clip w plus or minus x, y or z is not negative, which makes each plane the last row plus or
  // minus another.
  auto row = [&](int i) { return std::array<float, 4>{vp.m[i], vp.m[4 + i], vp.m[8 + i], vp.m[12 + i]}; };
  auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const std::array<float, 4>* rows[3] = {&r0, &r1, &r2};
  int k = 0;
  for (auto* r : rows)
    for (float sign : {1.0f, -1.0f}) {
      Vec3 n{r3[0] + sign * (*r)[0], r3[1] + sign * (*r)[1], r3[2] + sign * (*r)[2]};
      float d = r3[3] + sign * (*r)[3];
      // Unit normals make the plane equation a distance in world units, which SphereInFrustum
      // needs to compare it with a radius.
      float len = n.Length();
      out[k++] = {n / len, d / len};
    }
}

// Errs towards keeping: a sphere just outside a corner may pass all six tests, but one that
// reaches inside is not dropped.
bool SphereInFrustum(const Plane planes[6], Vec3 c, float r) {
  for (int i = 0; i < 6; ++i)
    if (Dot(planes[i].n, c) + planes[i].d < -r) return false;
  return true;
}

// Whether the shadow a sphere casts can be seen: the sphere swept along the light down to below
// the ground meets the view. Whatever is entirely behind one of the view's planes shades
// nothing that is drawn. A sun near the horizon throws shadows too long to tell.
bool ShadowInView(const Plane view[6], Vec3 c, float r, Vec3 lightDirection) {
  constexpr float kBelowEveryReceiver = 1.0f;
  if (lightDirection.y > -0.05f) return true;
  const Vec3 end = c + lightDirection * ((c.y + kBelowEveryReceiver) / -lightDirection.y);
  for (int i = 0; i < 6; ++i)
    if (Dot(view[i].n, c) + view[i].d < -r && Dot(view[i].n, end) + view[i].d < -r) return false;
  return true;
}

// The longest axis keeps a bounding sphere big enough under uneven scaling: scales of 1, 3 and 2
// give 3.
float MaxAxisScale(const Mat4& m) {
  auto len = [&](int c) { return Vec3{m.m[c * 4], m.m[c * 4 + 1], m.m[c * 4 + 2]}.Length(); };
  return std::max(len(0), std::max(len(1), len(2)));
}

// Under premultiplied blending an alpha of 0 hides nothing of the background, so additive colours
// only add light.
void Premultiplied(Color c, bool additive, float out[4]) {
  out[0] = c.r * c.a;
  out[1] = c.g * c.a;
  out[2] = c.b * c.a;
  out[3] = additive ? 0 : c.a;
}

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color MixColor(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Corners must go round the outline in order, since the quad is split along a-c into triangles a,
// b, c and a, c, d.
void PushQuad(std::vector<EffectVertex>& v, Vec3 a, Vec3 b, Vec3 c, Vec3 d, const float col[4]) {
  EffectVertex e[4] = {{a, {}}, {b, {}}, {c, {}}, {d, {}}};
  for (auto& x : e) std::copy(col, col + 4, x.color);
  v.insert(v.end(), {e[0], e[1], e[2], e[0], e[2], e[3]});
}

// A soft disc facing the eye: full colour out to kDiscCore of its radius, fading to nothing at
// the rim, so smoke and fire read as puffs and flames rather than squares.
constexpr int kDiscSides = 6;
constexpr float kDiscCore = 0.55f;
constexpr float kDiscWidth = 1.25f;
// The pool of headlamp light at its brightest, near the lamps.
constexpr float kBeamStrength = 0.3f;
// The headlamps light the road only while the vehicle stands upright on it.
constexpr float kBeamUpright = 0.9f;
constexpr float kBeamLift = 0.6f;
// A lamp seen side on still glows this much.
constexpr float kLampSideGlow = 0.3f;

void PushDisc(std::vector<EffectVertex>& v, Vec3 c, Vec3 r, Vec3 u, const float col[4]) {
  const float clear[4] = {0, 0, 0, 0};
  auto vertex = [](Vec3 p, const float colour[4]) {
    EffectVertex e{p, {}};
    std::copy(colour, colour + 4, e.color);
    return e;
  };
  for (int i = 0; i < kDiscSides; ++i) {
    const float a0 = 2 * kPi * float(i) / kDiscSides, a1 = 2 * kPi * float(i + 1) / kDiscSides;
    const Vec3 d0 = r * std::cos(a0) + u * std::sin(a0), d1 = r * std::cos(a1) + u * std::sin(a1);
    const Vec3 in0 = c + d0 * kDiscCore, in1 = c + d1 * kDiscCore, out0 = c + d0, out1 = c + d1;
    v.insert(v.end(), {vertex(c, col), vertex(in0, col), vertex(in1, col), vertex(in0, col), vertex(out0, clear),
                       vertex(out1, clear), vertex(in0, col), vertex(out1, clear), vertex(in1, col)});
  }
}

}  // namespace

void FrameBuilder::Build(Engine& engine, const RenderSettings& settings, const std::vector<OverlaySource>& overlays,
                         int width, int height, RenderFrame& frame) {
  frame.Clear();
  frame.width = width;
  frame.height = height;
  frame.settings = settings;
  Collect(engine, frame);
  if (frame.hasCamera) {
    if (frame.hasLight) FitShadow(frame);
    Group(frame);
    AddEffects(engine, frame);
  }
  for (auto& source : overlays)
    if (source) source(frame.overlay, width, height);
}

void FrameBuilder::Collect(Engine& engine, RenderFrame& frame) {
  items_.clear();
  emitters_.clear();
  flashes_.clear();
  lamps_.clear();
  const Camera* camera = nullptr;
  const Light* light = nullptr;
  for (Object* o : engine.AllObjects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (auto& c : o->Components()) {
      if (!c->Enabled()) continue;
      Component* comp = c.get();
      if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
        if (!mr->visible || !mr->mesh || mr->mesh->indices.empty()) continue;
        const Mesh& mesh = *mr->mesh;
        Item it{&mesh, mr, {}, (mesh.boundsMax - mesh.boundsMin).SqrLength(), false, false};
        Mat4 m = engine.drawnPoses.KeepMatrixOf(*o);
        std::copy(m.m, m.m + 16, it.instance.model);
        it.instance.tint[0] = mr->tint.r, it.instance.tint[1] = mr->tint.g;
        it.instance.tint[2] = mr->tint.b, it.instance.tint[3] = mr->tint.a;
        items_.push_back(it);
      } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
        engine.drawnPoses.Keep(*o);
        if (!camera || cam->depth > camera->depth) camera = cam;
      } else if (auto* l = dynamic_cast<Light*>(comp)) {
        if (!light) light = l;
      } else if (auto* e = dynamic_cast<ParticleEmitter*>(comp)) {
        // Kept so that what it emits next leaves from where it is drawn.
        engine.drawnPoses.Keep(*o);
        if (!e->Particles().empty()) emitters_.push_back(e);
      } else if (auto* f = dynamic_cast<LightningFlash*>(comp)) {
        flashes_.push_back(f);
      } else if (auto* lamps = dynamic_cast<LampGlow*>(comp)) {
        if (frame.settings.lampGlow > 0) lamps_.push_back(lamps);
      }
    }
  }
  if (camera) {
    frame.hasCamera = true;
    const Eye eye = DrawnEye(*camera);
    frame.eye = eye.position;
    frame.eyeRotation = eye.rotation;
    frame.view = ViewFromPose(frame.eye, frame.eyeRotation);
    frame.projection = camera->ProjectionMatrix(frame.height > 0 ? float(frame.width) / float(frame.height) : 1.0f);
    frame.farClip = camera->farClip;
    frame.clearColor = camera->clearColor;
  }
  if (light) {
    frame.hasLight = true;
    frame.lightDirection = light->Direction().Normalized();
    frame.lightColor = light->color;
    frame.lightIntensity = light->intensity;
    frame.shadowStrength = light->castShadows ? Clamp01(light->shadowStrength) : 0;
  }
  for (auto* f : flashes_) frame.flash += f->Flash();
  frame.flash = Clamp01(frame.flash);
}

void FrameBuilder::FitShadow(RenderFrame& frame) const {
  // A square around the stretch of road in front of the camera, snapped to whole texels so
  // shadow edges do not crawl as the camera moves.
  Vec3 fwd = frame.eyeRotation * Vec3::Forward();
  Vec3 flat = Vec3{fwd.x, 0, fwd.z}.Normalized();
  // With a shadowDistance of 100 the centre lies 40 ahead and the half side is 55, so under an
  // overhead light the square reaches about 95 ahead and 15 behind.
  float radius = shadowDistance * 0.55f;
  Vec3 centre = frame.eye + flat * (shadowDistance * 0.4f);
  centre.y = 0;
  Vec3 d = frame.lightDirection;
  // LookAt needs an up vector that is not parallel to the view; within about 8 degrees of
  // vertical, forward takes over.
  Vec3 up = std::fabs(d.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
  Mat4 view = Mat4::LookAt(centre - d * kShadowEyeDistance, centre, up);
  float texel = 2 * radius / float(shadowMapSize);
  // The light's rotation depends only on its direction, so under a steady light camera movement
  // changes just this offset. With a texel of 0.25, 7.6 becomes 7.5.
  view.m[12] = std::floor(view.m[12] / texel) * texel;
  view.m[13] = std::floor(view.m[13] / texel) * texel;
  frame.lightViewProjection =
      Mat4::Ortho(-radius, radius, -radius, radius, kShadowEyeDistance - kShadowDepth, kShadowEyeDistance + kShadowDepth) * view;
}

void FrameBuilder::Group(RenderFrame& frame) {
  Plane view[6], shadow[6];
  FrustumPlanes(frame.projection * frame.view, view);
  bool shadows = frame.hasLight && frame.shadowStrength > 0;
  if (shadows) FrustumPlanes(frame.lightViewProjection, shadow);
  for (auto& it : items_) {
    Mat4 m;
    std::copy(it.instance.model, it.instance.model + 16, m.m);
    Vec3 centre = m.MultiplyPoint((it.key->boundsMin + it.key->boundsMax) * 0.5f);
    float r = ((it.key->boundsMax - it.key->boundsMin) * 0.5f).Length() * MaxAxisScale(m);
    it.inView = SphereInFrustum(view, centre, r);
    const float height = (it.key->boundsMax.y - it.key->boundsMin.y) * MaxAxisScale(m);
    it.inShadow = shadows && it.renderer->castShadows && height >= shortestCaster && it.key->CasterIndexCount() > 0 &&
                  SphereInFrustum(shadow, centre, r) && ShadowInView(view, centre, r, frame.lightDirection);
  }
  // Small meshes first, the road and the ground last: a software rasteriser skips the shading
  // of what is already hidden, and the large flat meshes lie behind nearly everything else.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return a.size != b.size ? a.size < b.size : a.key < b.key;
  });
  auto emit = [&](bool Item::*flag, std::vector<MeshInstance>& instances, std::vector<MeshBatch>& batches) {
    const Mesh* last = nullptr;
    for (auto& it : items_) {
      if (!(it.*flag)) continue;
      if (it.key != last || batches.empty()) {
        batches.push_back({it.renderer->mesh, uint32_t(instances.size()), 0});
        last = it.key;
      }
      instances.push_back(it.instance);
      ++batches.back().instanceCount;
    }
  };
  emit(&Item::inView, frame.instances, frame.batches);
  emit(&Item::inShadow, frame.shadowInstances, frame.shadowBatches);
}

void FrameBuilder::AddEffects(Engine& engine, RenderFrame& frame) {
  Vec3 right = frame.eyeRotation * Vec3::Right();
  Vec3 up = frame.eyeRotation * Vec3::Up();
  Vec3 toEye = -(frame.eyeRotation * Vec3::Forward());
  for (auto* e : emitters_) AddParticles(*e, frame, right, up, toEye);
  for (auto* l : lamps_) AddLamps(engine, *l, frame, right, up);
  for (auto* f : flashes_)
    if (f->BoltVisible()) AddBolt(*f, frame);
}

void FrameBuilder::AddParticles(const ParticleEmitter& e, RenderFrame& frame, Vec3 right, Vec3 up, Vec3 toEye) {
  const ParticleStyle& s = e.style;
  float col[4];
  const auto& particles = e.Particles();
  for (size_t index = 0; index < particles.size(); ++index) {
    // The golden ratio's steps spread the skipped particles evenly, whatever the share.
    if (particleDensity < 1 && std::fmod(float(index) * 0.618034f, 1.0f) >= particleDensity) continue;
    const Particle& p = particles[index];
    float t = Clamp01(p.age / p.lifetime);
    float size = Lerp(s.sizeStart, s.sizeEnd, t);
    Premultiplied(MixColor(s.colorStart, s.colorEnd, t) * p.tint, s.additive, col);
    if (s.streak) {
      // Drops brushing past the lens would smear across the screen: fade them out up close.
      float nearFade = Clamp01(((p.position - frame.eye).Length() - kStreakFadeNear) / kStreakFadeRange);
      if (nearFade <= 0) continue;
      for (float& ch : col) ch *= nearFade;
      Vec3 tail = p.position - p.velocity * s.streakLength;
      Vec3 side = Cross(p.position - tail, toEye).Normalized() * size;
      PushQuad(frame.effects, tail - side, tail + side, p.position + side, p.position - side, col);
    } else {
      Vec3 r = right, u = up;
      if (s.palette) {
        // Confetti flutters: each piece turns and flips at its own pace.
        float a = p.age * 5.0f + float(index) * 1.7f;
        r = (right * std::cos(a) + up * std::sin(a)) * std::fabs(std::cos(p.age * 7.0f + float(index)));
        u = up * std::cos(a) - right * std::sin(a);
      }
      r = r * (size * 0.5f);
      u = u * (size * 0.5f);
      Vec3 c = p.position;
      // A disc's soft rim takes some of its size: a little wider than the square reads as big.
      if (s.round && !s.palette)
        PushDisc(frame.effects, c, r * kDiscWidth, u * kDiscWidth, col);
      else
        PushQuad(frame.effects, c - r - u, c + r - u, c + r + u, c - r + u, col);
    }
  }
}

// Far lamps fade with the fog, or every distant car would be a bright dot through it.
void FrameBuilder::AddLamps(Engine& engine, const LampGlow& l, RenderFrame& frame, Vec3 right, Vec3 upward) {
  const Mat4 m = engine.drawnPoses.MatrixOf(l.GetObject());
  const Vec3 origin = m.MultiplyPoint({});
  const float reach = frame.settings.fog.enabled ? frame.settings.fog.end : frame.farClip;
  const float glow = frame.settings.lampGlow * Clamp01(1 - (origin - frame.eye).Length() / reach);
  if (glow <= 0) return;
  float col[4];
  for (const LampGlow::Lamp& lamp : l.lamps) {
    const Vec3 at = m.MultiplyPoint(lamp.at);
    const Vec3 facing = (m.MultiplyPoint(lamp.at + lamp.facing) - at).Normalized();
    const float seen = Clamp01(Dot(facing, (frame.eye - at).Normalized()) + kLampSideGlow);
    if (seen <= 0) continue;
    Premultiplied(Scaled(lamp.color, glow * seen), true, col);
    PushDisc(frame.effects, at, right * lamp.size, upward * lamp.size, col);
  }
  // Only a vehicle on its wheels on the road lights the road; a wreck in the air does not.
  const Vec3 up = (m.MultiplyPoint(Vec3::Up()) - origin).Normalized();
  if (l.beamLength <= 0 || up.y < kBeamUpright || origin.y > kBeamLift) return;
  const Vec3 near = m.MultiplyPoint(l.beamFrom), far = m.MultiplyPoint(l.beamFrom + Vec3{0, 0, l.beamLength});
  const Vec3 across = (m.MultiplyPoint(l.beamFrom + Vec3::Right()) - near).Normalized();
  float bright[4], clear[4] = {0, 0, 0, 0};
  Premultiplied(Scaled(l.beamColor, glow * kBeamStrength), true, bright);
  EffectVertex a{near - across * (l.beamNear / 2), {}}, b{near + across * (l.beamNear / 2), {}};
  EffectVertex c{far + across * (l.beamFar / 2), {}}, d{far - across * (l.beamFar / 2), {}};
  std::copy(bright, bright + 4, a.color);
  std::copy(bright, bright + 4, b.color);
  std::copy(clear, clear + 4, c.color);
  std::copy(clear, clear + 4, d.color);
  frame.effects.insert(frame.effects.end(), {a, b, c, a, c, d});
}

void FrameBuilder::AddBolt(const LightningFlash& l, RenderFrame& frame) {
  Vec3 fwd = frame.eyeRotation * Vec3::Forward();
  Vec3 ahead = Vec3{fwd.x, 0, fwd.z}.Normalized();
  // A camera pointing straight up or down has no horizontal heading, so a fixed one stands in.
  if (ahead.SqrLength() < 0.5f) ahead = Vec3::Forward();
  Vec3 across = Cross(Vec3::Up(), ahead);
  // Keep the bolt inside the far plane, behind everything on the road.
  float scale = std::min(1.0f, frame.farClip * 0.9f / l.distance);
  // Shrinking about the eye leaves the bolt's path unchanged on screen: with a far clip of 600 and
  // a distance of 1200 the scale is 0.45, bringing it to 540.
  auto place = [&](Vec3 p) { return frame.eye + (across * p.x + Vec3::Up() * p.y + ahead * p.z) * scale; };
  float glow = l.Brightness();
  float core[4] = {0.9f * glow, 0.93f * glow, 1.0f * glow, 0};
  float halo[4] = {0.25f * glow, 0.3f * glow, 0.5f * glow, 0};
  const auto& seg = l.BoltSegments();
  // Points come in pairs, one per segment; an odd one at the end is ignored.
  for (size_t i = 0; i + 1 < seg.size(); i += 2) {
    Vec3 a = place(seg[i]), b = place(seg[i + 1]);
    // Turns each ribbon to face the eye; the widths are world units that scale does not shrink.
    Vec3 side = Cross(b - a, frame.eye - a).Normalized();
    PushQuad(frame.effects, a - side * 4.0f, b - side * 4.0f, b + side * 4.0f, a + side * 4.0f, halo);
    PushQuad(frame.effects, a - side * 0.9f, b - side * 0.9f, b + side * 0.9f, a + side * 0.9f, core);
  }
}

}  // namespace brontor
