#pragma once

#include <functional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/render_frame.h"

namespace brontor {

class MeshRenderer;
class ParticleEmitter;
class LightningFlash;
class LampGlow;

using OverlaySource = std::function<void(DrawList2D&, int widthPx, int heightPx)>;

// Gathers the visible scene into a RenderFrame: the camera and sun, mesh instances grouped by
// shared mesh and culled against the view (and the shadow volume), particle triangles, and
// the overlay from every overlay source in order. Pure CPU work; the scratch space is reused.
class FrameBuilder {
 public:
  // How far from the camera shadows reach, and the size of the shadow map in texels.
  float shadowDistance = 110;
  int shadowMapSize = 2048;
  // Share of each emitter's particles drawn; the rest are skipped evenly through the emitter.
  float particleDensity = 1;
  // Meshes standing lower than this (in world units) cast no shadow.
  float shortestCaster = 0;

  void Build(Engine& engine, const RenderSettings& settings, const std::vector<OverlaySource>& overlays, int width,
             int height, RenderFrame& frame);

 private:
  struct Item {
    const Mesh* key;
    const MeshRenderer* renderer;
    MeshInstance instance;
    float size;  // the mesh's own extent, squared: the drawing order
    bool inView;
    bool inShadow;
  };
  void Collect(Engine& engine, RenderFrame& frame);
  void FitShadow(RenderFrame& frame) const;
  void Group(RenderFrame& frame);
  void AddEffects(Engine& engine, RenderFrame& frame);
  void AddParticles(const ParticleEmitter& e, RenderFrame& frame, Vec3 right, Vec3 up, Vec3 toEye);
  void AddBolt(const LightningFlash& l, RenderFrame& frame);
  void AddLamps(Engine& engine, const LampGlow& lamps, RenderFrame& frame, Vec3 right, Vec3 upward);

  std::vector<Item> items_;
  std::vector<const ParticleEmitter*> emitters_;
  std::vector<const LightningFlash*> flashes_;
  std::vector<const LampGlow*> lamps_;
};

}  // namespace brontor
