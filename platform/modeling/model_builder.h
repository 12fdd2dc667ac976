#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace brontor {

// Where a part sits in model space: scale first, then rotation, then position.
struct Placement {
  Vec3 position;
  Quat rotation = Quat::Identity();
  Vec3 scale = Vec3::One();

  static Placement At(Vec3 p) { return {p, Quat::Identity(), Vec3::One()}; }
  static Placement At(Vec3 p, Vec3 eulerDegrees) { return {p, Quat::Euler(eulerDegrees), Vec3::One()}; }
  Vec3 Apply(Vec3 p) const { return position + rotation * Scale(scale, p); }
};

// Collects flat-shaded parts and merges them into one coloured mesh. Every primitive is
// centred on its placement; its height runs along the local y axis.
class ModelBuilder {
 public:
  explicit ModelBuilder(std::string name) : name_(std::move(name)) {}

  // A box of full size `size`.
  ModelBuilder& Box(Vec3 size, Color color, const Placement& at = {});
  // A box whose top face is pulled in from the front (+z) and the back (-z) by the given
  // depths: bonnets, windscreens, ramps. Insets that meet turn it into a prism.
  ModelBuilder& Wedge(Vec3 size, float frontInset, float backInset, Color color, const Placement& at = {});
  // A prism with `sides` faces around the y axis; a top radius of 0 makes a cone.
  ModelBuilder& Cylinder(float bottomRadius, float topRadius, float height, int sides, Color color,
                         const Placement& at = {});
  // A flat rectangle (x by z) facing up: a tile of ground that is only ever seen from above,
  // at a sixth of a box's triangles.
  ModelBuilder& Plate(float sizeX, float sizeZ, Color color, const Placement& at = {});
  // A rectangular base (x, z of `baseSize`) rising to an apex at the top centre.
  ModelBuilder& Pyramid(Vec3 baseSize, Color color, const Placement& at = {});

  // Repeats the most recent part mirrored across the x = 0 plane (left/right pairs).
  ModelBuilder& MirrorX();
  // The most recent part is floor: ground or road surface with nothing beneath it to shade, so
  // it casts no shadow (the shadow map, which it would fill from edge to edge, leaves it out).
  // Floor goes last in the mesh, behind everything that stands on it.
  ModelBuilder& AsFloor();

  size_t TriangleCount() const { return indices_.size() / 3; }
  // Merges everything added so far into a mesh with bounds; the builder can go on adding.
  MeshPtr Build() const;

 private:
  using Polygon = std::vector<Vec3>;
  // Faces are given counter-clockwise as seen from outside, in the part's own space.
  void AddPart(const std::vector<Polygon>& faces, Color color, const Placement& at);
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  uint32_t Corner(const MeshVertex& v);

  std::string name_;
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
  // Index ranges [first, end) of the parts that are floor.
  std::vector<std::pair<size_t, size_t>> floors_;
  size_t lastPartVertex_ = 0;
  size_t lastPartIndex_ = 0;
  size_t faceVertex_ = 0;  // the first corner of the face being added
};

}  // namespace brontor
