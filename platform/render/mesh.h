#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace brontor {

// A low-poly, flat-shaded mesh: each face has its own vertices so normals stay per face,
// and colour lives in the vertices (no textures on 3D models).
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Color color;
};

struct Mesh {
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  // Axis-aligned bounds in mesh space, kept by whoever fills the mesh (see ComputeBounds).
  Vec3 boundsMin;
  Vec3 boundsMax;
  // The last this many indices are floor: the ground and the road surface the scene stands on,
  // with nothing beneath them to shade. The shadow map leaves them out; they still receive
  // every shadow.
  size_t floorIndexCount = 0;

  void ComputeBounds() {
    if (vertices.empty()) return;
    boundsMin = boundsMax = vertices[0].position;
    for (auto& v : vertices) {
      boundsMin = {std::min(boundsMin.x, v.position.x), std::min(boundsMin.y, v.position.y), std::min(boundsMin.z, v.position.z)};
      boundsMax = {std::max(boundsMax.x, v.position.x), std::max(boundsMax.y, v.position.y), std::max(boundsMax.z, v.position.z)};
    }
  }
  size_t TriangleCount() const { return indices.size() / 3; }
  size_t CasterIndexCount() const { return indices.size() - std::min(floorIndexCount, indices.size()); }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace brontor
