#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace brontor {

// Draws a shared mesh at its object's transform. Objects that share a mesh are drawn together
// in one instanced call, so give copies the same MeshPtr rather than a copy of the mesh.
class MeshRenderer : public ComponentT<MeshRenderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr m, Color t = Color::White()) : mesh(std::move(m)), tint(t) {}

  MeshPtr mesh;
  // Multiplies the vertex colours (a material's main colour).
  Color tint = Color::White();
  bool visible = true;
  bool castShadows = true;
};

}  // namespace brontor
