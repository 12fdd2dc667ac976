#pragma once

#include "platform/core/engine.h"
#include "platform/render/draw2d.h"
#include "platform/render/mesh.h"

namespace brontor::render_sample {

// Small flat-shaded meshes for render tests and benchmarks.
class MeshMaker {
 public:
  MeshMaker& Box(Vec3 centre, Vec3 size, Color color);
  MeshMaker& Prism(Vec3 centre, float radius, float height, int sides, Color color, float topRadius = -1);
  MeshPtr Build(const char* name);

 private:
  void Face(const Vec3* corners, int n, Color color);
  Mesh mesh_;
};

struct SceneCounts {
  int vehicles = 60;
  int props = 60;
  int pickups = 20;
};

// A stretch of road seen from behind the player's car: road and ground tiles, lane marks,
// traffic, roadside props, pickups, the sun and a camera 14 units behind.
void BuildBusyRoad(Engine& engine, const SceneCounts& counts = {});

// A HUD-like overlay: panels, a bar, and glyph quads from a small atlas.
void FillHud(DrawList2D& list, int width, int height);

}  // namespace brontor::render_sample
