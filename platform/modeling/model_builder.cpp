#include "platform/modeling/model_builder.h"

#include <algorithm>
#include <cstring>

namespace brontor {

namespace {

// Below this (twice the area) a triangle is a collapsed edge of a prism or cone.
constexpr float kDegenerateArea = 1e-10f;

}  // namespace

void ModelBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  Vec3 n = Cross(b - a, c - a);
  if (n.SqrLength() < kDegenerateArea) return;
  n = n.Normalized();
  indices_.insert(indices_.end(), {Corner({a, n, color}), Corner({b, n, color}), Corner({c, n, color})});
}

// The triangles of a flat face are fanned from its first corner, so each shares two corners
// with the one before it: a face keeps its corners once, which is a third less to hold and
// to upload. Only corners equal to the bit are shared.
uint32_t ModelBuilder::Corner(const MeshVertex& v) {
  for (size_t i = faceVertex_; i < vertices_.size(); ++i)
    if (std::memcmp(&vertices_[i], &v, sizeof v) == 0) return static_cast<uint32_t>(i);
  vertices_.push_back(v);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void ModelBuilder::AddPart(const std::vector<Polygon>& faces, Color color, const Placement& at) {
  lastPartVertex_ = vertices_.size();
  lastPartIndex_ = indices_.size();
  // A mirroring scale turns the winding inside out; swap two corners to keep faces outward.
  bool flip = at.scale.x * at.scale.y * at.scale.z < 0;
  for (const Polygon& face : faces) {
    faceVertex_ = vertices_.size();
    Vec3 a = at.Apply(face[0]);
    for (size_t i = 1; i + 1 < face.size(); ++i) {
      Vec3 b = at.Apply(face[i]);
      Vec3 c = at.Apply(face[i + 1]);
      if (flip) std::swap(b, c);
      AddTriangle(a, b, c, color);
    }
  }
}

ModelBuilder& ModelBuilder::Box(Vec3 size, Color color, const Placement& at) {
  return Wedge(size, 0, 0, color, at);
}

ModelBuilder& ModelBuilder::Wedge(Vec3 size, float frontInset, float backInset, Color color, const Placement& at) {
  float hx = size.x / 2, hy = size.y / 2, hz = size.z / 2;
  float topFront = hz - std::max(frontInset, 0.0f);
  float topBack = -hz + std::max(backInset, 0.0f);
  if (topBack > topFront) topBack = topFront = (topBack + topFront) / 2;
  Vec3 b0{-hx, -hy, -hz}, b1{hx, -hy, -hz}, b2{hx, -hy, hz}, b3{-hx, -hy, hz};
  Vec3 t0{-hx, hy, topBack}, t1{hx, hy, topBack}, t2{hx, hy, topFront}, t3{-hx, hy, topFront};
  AddPart({{b0, b1, b2, b3}, {t0, t3, t2, t1}, {b1, t1, t2, b2}, {b0, b3, t3, t0}, {b2, t2, t3, b3}, {b0, t0, t1, b1}},
          color, at);
  return *this;
}

ModelBuilder& ModelBuilder::Cylinder(float bottomRadius, float topRadius, float height, int sides, Color color,
                                     const Placement& at) {
  sides = std::max(sides, 3);
  float hy = height / 2;
  // Half a step of offset puts a flat face, not a corner, at each axis: square wheels sit flat.
  auto ring = [&](float radius, float y) {
    Polygon points;
    for (int i = 0; i < sides; ++i) {
      float angle = 2 * kPi * (i + 0.5f) / sides;
      points.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
    }
    return points;
  };
  Polygon bottom = ring(bottomRadius, -hy);
  Polygon top = ring(topRadius, hy);
  std::vector<Polygon> faces;
  faces.push_back(bottom);
  faces.push_back(Polygon(top.rbegin(), top.rend()));
  for (int i = 0; i < sides; ++i) {
    int j = (i + 1) % sides;
    faces.push_back({bottom[i], top[i], top[j], bottom[j]});
  }
  AddPart(faces, color, at);
  return *this;
}

ModelBuilder& ModelBuilder::Plate(float sizeX, float sizeZ, Color color, const Placement& at) {
  float hx = sizeX / 2, hz = sizeZ / 2;
  AddPart({{{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}}}, color, at);
  return *this;
}

ModelBuilder& ModelBuilder::Pyramid(Vec3 baseSize, Color color, const Placement& at) {
  float hx = baseSize.x / 2, hy = baseSize.y / 2, hz = baseSize.z / 2;
  Vec3 b0{-hx, -hy, -hz}, b1{hx, -hy, -hz}, b2{hx, -hy, hz}, b3{-hx, -hy, hz};
  Vec3 apex{0, hy, 0};
  AddPart({{b0, b1, b2, b3}, {b1, apex, b2}, {b0, b3, apex}, {b2, apex, b3}, {b0, apex, b1}}, color, at);
  return *this;
}

ModelBuilder& ModelBuilder::MirrorX() {
  size_t vertexEnd = vertices_.size();
  size_t indexEnd = indices_.size();
  auto offset = static_cast<uint32_t>(vertexEnd - lastPartVertex_);
  for (size_t i = lastPartVertex_; i < vertexEnd; ++i) {
    MeshVertex v = vertices_[i];
    v.position.x = -v.position.x;
    v.normal.x = -v.normal.x;
    vertices_.push_back(v);
  }
  // Reflection reverses the winding, so each triangle's last two corners trade places.
  for (size_t i = lastPartIndex_; i + 2 < indexEnd; i += 3) {
    indices_.insert(indices_.end(), {indices_[i] + offset, indices_[i + 2] + offset, indices_[i + 1] + offset});
  }
  lastPartVertex_ = vertexEnd;
  lastPartIndex_ = indexEnd;
  return *this;
}

ModelBuilder& ModelBuilder::AsFloor() {
  if (lastPartIndex_ < indices_.size()) floors_.emplace_back(lastPartIndex_, indices_.size());
  return *this;
}

MeshPtr ModelBuilder::Build() const {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name_;
  mesh->vertices = vertices_;
  std::vector<bool> floor(indices_.size(), false);
  for (auto [first, end] : floors_) std::fill(floor.begin() + long(first), floor.begin() + long(end), true);
  mesh->indices.reserve(indices_.size());
  for (bool wanted : {false, true})
    for (size_t i = 0; i < indices_.size(); ++i)
      if (floor[i] == wanted) mesh->indices.push_back(indices_[i]);
  mesh->floorIndexCount = size_t(std::count(floor.begin(), floor.end(), true));
  mesh->ComputeBounds();
  return mesh;
}

}  // namespace brontor
