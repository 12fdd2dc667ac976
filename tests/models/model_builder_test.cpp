#include "platform/modeling/model_builder.h"

#include <gtest/gtest.h>

#include "platform/modeling/palette.h"

namespace brontor {
namespace {

constexpr float kEps = 1e-4f;

Vec3 Centroid(const Mesh& m, size_t triangle) {
  Vec3 sum;
  for (int k = 0; k < 3; ++k) sum += m.vertices[m.indices[triangle * 3 + k]].position;
  return sum / 3.0f;
}

// Every face normal is unit length, matches the winding and points away from `centre`,
// which holds for any convex part.
void ExpectOutwardUnitNormals(const Mesh& m, Vec3 centre) {
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    const MeshVertex& a = m.vertices[m.indices[t * 3]];
    const MeshVertex& b = m.vertices[m.indices[t * 3 + 1]];
    const MeshVertex& c = m.vertices[m.indices[t * 3 + 2]];
    EXPECT_NEAR(a.normal.Length(), 1.0f, kEps);
    Vec3 winding = Cross(b.position - a.position, c.position - a.position).Normalized();
    EXPECT_GT(Dot(winding, a.normal), 0.999f) << "triangle " << t;
    EXPECT_GT(Dot(a.normal, Centroid(m, t) - centre), 0.0f) << "triangle " << t;
  }
}

TEST(ModelBuilder, BoxHasTwelveOutwardTrianglesAndExactBounds) {
  ModelBuilder b("box");
  b.Box({2, 4, 6}, palette::kRed);
  MeshPtr m = b.Build();
  EXPECT_EQ(m->name, "box");
  EXPECT_EQ(m->TriangleCount(), 12u);
  // Flat shading gives every face its own four corners; its two triangles share those whose
  // values agree to the bit (a normal worked out per triangle may differ in its last bit).
  EXPECT_GE(m->vertices.size(), 24u);
  EXPECT_LT(m->vertices.size(), 36u);
  EXPECT_EQ(m->boundsMin, (Vec3{-1, -2, -3}));
  EXPECT_EQ(m->boundsMax, (Vec3{1, 2, 3}));
  ExpectOutwardUnitNormals(*m, {});
  for (const MeshVertex& v : m->vertices) EXPECT_EQ(v.color, palette::kRed);
}

TEST(ModelBuilder, PlateIsTwoTrianglesFacingUp) {
  ModelBuilder b("plate");
  b.Plate(4, 2, palette::kGreen, Placement::At({1, 3, 0}));
  MeshPtr m = b.Build();
  EXPECT_EQ(m->TriangleCount(), 2u);
  EXPECT_EQ(m->boundsMin, (Vec3{-1, 3, -1}));
  EXPECT_EQ(m->boundsMax, (Vec3{3, 3, 1}));
  ExpectOutwardUnitNormals(*m, {1, 2, 0});
}

TEST(ModelBuilder, PlacementScalesRotatesThenMoves) {
  ModelBuilder b("placed");
  Placement at{{10, 1, 0}, Quat::Euler(0, 90, 0), {2, 1, 1}};
  b.Box({1, 2, 4}, palette::kBlue, at);
  MeshPtr m = b.Build();
  // Scaled to 2 x 2 x 4, then the quarter turn swaps x and z extents.
  EXPECT_NEAR(m->boundsMin.x, 8, kEps);
  EXPECT_NEAR(m->boundsMax.x, 12, kEps);
  EXPECT_NEAR(m->boundsMin.y, 0, kEps);
  EXPECT_NEAR(m->boundsMax.y, 2, kEps);
  EXPECT_NEAR(m->boundsMin.z, -1, kEps);
  EXPECT_NEAR(m->boundsMax.z, 1, kEps);
  ExpectOutwardUnitNormals(*m, {10, 1, 0});
}

TEST(ModelBuilder, NegativeScaleKeepsFacesOutward) {
  ModelBuilder b("flipped");
  b.Wedge({2, 2, 2}, 0.5f, 0, palette::kRed, {{0, 0, 0}, Quat::Identity(), {-1, 1, 1}});
  ExpectOutwardUnitNormals(*b.Build(), {});
}

TEST(ModelBuilder, PrimitivesAreClosedConvexShapes) {
  struct Case {
    const char* name;
    void (*add)(ModelBuilder&);
    size_t triangles;
    Vec3 centre;
  };
  const Case cases[] = {
      {"wedge", [](ModelBuilder& b) { b.Wedge({2, 1, 4}, 1, 0.5f, palette::kRed); }, 12, {0, 0, 0}},
      // Insets that meet collapse the top to an edge: a triangular prism of 8 triangles.
      {"prism", [](ModelBuilder& b) { b.Wedge({2, 1, 4}, 2, 2, palette::kRed); }, 8, {0, -0.2f, 0}},
      {"cylinder", [](ModelBuilder& b) { b.Cylinder(1, 1, 2, 8, palette::kRed); }, 6 + 6 + 16, {0, 0, 0}},
      {"cone", [](ModelBuilder& b) { b.Cylinder(1, 0, 2, 8, palette::kRed); }, 6 + 8, {0, -0.5f, 0}},
      {"pyramid", [](ModelBuilder& b) { b.Pyramid({2, 2, 2}, palette::kRed); }, 6, {0, -0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelBuilder b(c.name);
    c.add(b);
    MeshPtr m = b.Build();
    EXPECT_EQ(m->TriangleCount(), c.triangles);
    ExpectOutwardUnitNormals(*m, c.centre);
  }
}

TEST(ModelBuilder, WedgeSlantsTheFrontFace) {
  ModelBuilder b("bonnet");
  b.Wedge({2, 2, 4}, 1, 0, palette::kRed);
  MeshPtr m = b.Build();
  // The top face now ends 1 unit short of the front, so the front normal tilts up.
  bool slanted = false;
  for (const MeshVertex& v : m->vertices) {
    if (v.position.y > 0.99f) {
      EXPECT_LE(v.position.z, 1.0f + kEps);
    }
    if (v.normal.z > 0.1f && v.normal.y > 0.1f) slanted = true;
  }
  EXPECT_TRUE(slanted);
}

TEST(ModelBuilder, CylinderAxisFollowsRotationAndRadii) {
  ModelBuilder b("wheel");
  b.Cylinder(1, 1, 0.5f, 8, palette::kTyre, Placement::At({3, 1, 0}, {0, 0, 90}));
  MeshPtr m = b.Build();
  EXPECT_NEAR(m->boundsMax.x - m->boundsMin.x, 0.5f, kEps) << "axis turned onto x";
  EXPECT_NEAR(m->boundsMin.y, 1 - std::cos(kPi / 8), 1e-3f) << "a flat face at the bottom";
  EXPECT_LE(m->boundsMax.z, 1.0f + kEps);
}

TEST(ModelBuilder, MirrorXCopiesOnlyTheLastPartAcrossTheMiddle) {
  ModelBuilder b("pair");
  b.Box({1, 1, 1}, palette::kRed, Placement::At({0, 5, 0}));
  b.Wedge({1, 1, 2}, 0.5f, 0, palette::kBlue, Placement::At({3, 0, 0})).MirrorX();
  MeshPtr m = b.Build();
  EXPECT_EQ(m->TriangleCount(), 36u);
  EXPECT_NEAR(m->boundsMin.x, -3.5f, kEps);
  EXPECT_NEAR(m->boundsMax.x, 3.5f, kEps);
  size_t left = 0, right = 0;
  for (size_t t = 0; t < m->TriangleCount(); ++t) {
    const MeshVertex& a = m->vertices[m->indices[t * 3]];
    if (a.color != palette::kBlue) continue;
    Vec3 c = Centroid(*m, t);
    Vec3 partCentre{c.x < 0 ? -3.0f : 3.0f, 0, 0};
    (c.x < 0 ? left : right)++;
    // The copy's winding was reversed with the reflection, so it still faces outward.
    const MeshVertex& b1 = m->vertices[m->indices[t * 3 + 1]];
    const MeshVertex& c1 = m->vertices[m->indices[t * 3 + 2]];
    Vec3 winding = Cross(b1.position - a.position, c1.position - a.position).Normalized();
    EXPECT_GT(Dot(winding, a.normal), 0.999f);
    EXPECT_GT(Dot(a.normal, c - partCentre), 0.0f);
  }
  EXPECT_EQ(left, 12u);
  EXPECT_EQ(right, 12u);
}

TEST(ModelBuilder, FloorPartsGoLastAndAreCounted) {
  ModelBuilder b("yard");
  b.Plate(10, 10, palette::kGreen).AsFloor();
  b.Box({1, 1, 1}, palette::kRed, Placement::At({0, 0.5f, 0}));
  b.Plate(1, 1, palette::kWhite, Placement::At({3, 0.01f, 0})).AsFloor().AsFloor();
  MeshPtr m = b.Build();
  ASSERT_EQ(m->TriangleCount(), 16u);
  EXPECT_EQ(m->floorIndexCount, 12u) << "two plates, however often marked";
  EXPECT_EQ(m->CasterIndexCount(), 36u);
  for (size_t t = 0; t < m->TriangleCount(); ++t) {
    const bool floor = t * 3 >= m->CasterIndexCount();
    EXPECT_EQ(m->vertices[m->indices[t * 3]].color == palette::kRed, !floor) << "triangle " << t;
  }
  // The floor keeps the order it was added in: the big plate before the small one.
  EXPECT_EQ(m->vertices[m->indices[m->CasterIndexCount()]].color, palette::kGreen);
  EXPECT_EQ(m->vertices[m->indices.back()].color, palette::kWhite);
}

TEST(ModelBuilder, EmptyBuilderGivesEmptyMesh) {
  MeshPtr m = ModelBuilder("nothing").Build();
  EXPECT_EQ(m->TriangleCount(), 0u);
}

}  // namespace
}  // namespace brontor
