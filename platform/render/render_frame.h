#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/draw2d.h"
#include "platform/render/mesh.h"
#include "platform/render/render_settings.h"

namespace brontor {

// One copy of a mesh: where it is and how it is tinted. Laid out as the GPU reads it.
struct MeshInstance {
  float model[16];
  float tint[4];
};

// Every instance of one mesh in one pass: one instanced draw call.
struct MeshBatch {
  MeshPtr mesh;
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
};

// Particles and bolts as ready-made triangles (premultiplied colour, so glows add).
struct EffectVertex {
  Vec3 position;
  float color[4];
};

// What one frame draws, gathered from the scene before any device work.
struct RenderFrame {
  int width = 0;
  int height = 0;

  bool hasCamera = false;
  Mat4 view;
  Mat4 projection;
  Vec3 eye;
  Quat eyeRotation;
  float farClip = 600;
  Color clearColor;

  bool hasLight = false;
  Vec3 lightDirection{0, -1, 0};
  Color lightColor;
  float lightIntensity = 1;
  float shadowStrength = 0;
  Mat4 lightViewProjection;

  RenderSettings settings;
  float flash = 0;

  std::vector<MeshInstance> instances;
  std::vector<MeshBatch> batches;
  std::vector<MeshInstance> shadowInstances;
  std::vector<MeshBatch> shadowBatches;
  std::vector<EffectVertex> effects;  // three vertices a triangle
  DrawList2D overlay;

  // Draw calls and triangles this frame asks for: shadow pass, opaque meshes, sky, effects,
  // and the overlay in runs of one image.
  int PlannedDrawCalls() const;
  uint64_t PlannedTriangles() const;
  int OverlayRuns() const;
  void Clear();
};

}  // namespace brontor

namespace brontor {

// A run of overlay quads that one draw call can take: quads without an image fit into any run.
struct OverlayRun {
  uint32_t first = 0;
  uint32_t count = 0;
  const ImageData* image = nullptr;
};
void SplitOverlayRuns(const DrawList2D& list, std::vector<OverlayRun>& runs);

}  // namespace brontor
