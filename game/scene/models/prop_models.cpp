#include "game/scene/models/prop_models.h"

#include "platform/modeling/model_builder.h"
#include "platform/modeling/palette.h"

namespace brontor {

namespace p = palette;

namespace {

void AddTrunk(ModelBuilder& b, float height) {
  b.Box({1.0f, height, 1.0f}, p::kBrown, Placement::At({0, height / 2, 0}));
}

void AddPineLayers(ModelBuilder& b, Color needles, Color tips) {
  AddTrunk(b, 2.5f);
  for (int i = 0; i < 3; ++i) {
    float r = 3.4f - 0.9f * i;
    float y = 2.0f + 2.4f * i;
    b.Cylinder(r, 0.3f, 3.4f, 6, needles, Placement::At({0, y + 1.7f, 0}));
    // Snow caps the upper part of each layer, just outside the needles.
    if (tips != needles) b.Cylinder(0.41f * r + 0.35f, 0.25f, 1.5f, 6, tips, Placement::At({0, y + 2.75f, 0}));
  }
}

// A voxel canopy: a big block with smaller blocks stuck on for a lumpy outline.
void AddBlockTree(ModelBuilder& b, Color leaves) {
  AddTrunk(b, 3.5f);
  b.Box({4.2f, 3.6f, 4.2f}, leaves, Placement::At({0, 5.2f, 0}));
  b.Box({2.6f, 2.0f, 2.6f}, Shade(leaves, 1.15f), Placement::At({0.6f, 7.6f, -0.4f}));
  b.Box({1.8f, 1.8f, 1.8f}, Shade(leaves, 0.85f), Placement::At({-2.0f, 4.6f, 0.8f}));
  b.Box({1.6f, 1.6f, 1.6f}, Shade(leaves, 0.9f), Placement::At({1.9f, 5.6f, 1.2f}));
}

}  // namespace

MeshPtr BuildPineTree() {
  ModelBuilder b("PineTree");
  AddPineLayers(b, p::kDarkGreen, p::kDarkGreen);
  return b.Build();
}

MeshPtr BuildSnowPine() {
  ModelBuilder b("SnowPine");
  AddPineLayers(b, p::kDarkGreen, p::kWhite);
  return b.Build();
}

MeshPtr BuildRoundTree() {
  ModelBuilder b("RoundTree");
  AddBlockTree(b, p::kGreen);
  return b.Build();
}

MeshPtr BuildAutumnTree() {
  ModelBuilder b("AutumnTree");
  AddBlockTree(b, p::kOrange);
  return b.Build();
}

MeshPtr BuildCactus() {
  ModelBuilder b("Cactus");
  Color cactus = Color::FromRgb8(70, 150, 70);
  b.Box({1.2f, 6.0f, 1.2f}, cactus, Placement::At({0, 3.0f, 0}));
  b.Box({1.6f, 0.8f, 0.8f}, cactus, Placement::At({1.2f, 2.6f, 0}));
  b.Box({0.8f, 2.2f, 0.8f}, cactus, Placement::At({1.8f, 3.6f, 0}));
  b.Box({1.4f, 0.8f, 0.8f}, cactus, Placement::At({-1.1f, 3.4f, 0}));
  b.Box({0.8f, 1.6f, 0.8f}, cactus, Placement::At({-1.6f, 4.2f, 0}));
  b.Box({0.8f, 0.5f, 0.8f}, p::kPink, Placement::At({0, 6.25f, 0}));
  return b.Build();
}

MeshPtr BuildRock() {
  ModelBuilder b("Rock");
  Color stone = Color::FromRgb8(128, 124, 120);
  // Tilted blocks overlapping into one lump; each sinks a little so none floats.
  b.Box({4.0f, 2.6f, 3.4f}, stone, Placement::At({0, 1.1f, 0}, {0, 20, 8}));
  b.Box({2.6f, 2.2f, 2.4f}, Shade(stone, 1.15f), Placement::At({1.6f, 0.9f, 1.0f}, {10, -25, 0}));
  b.Box({2.0f, 1.4f, 2.0f}, Shade(stone, 0.8f), Placement::At({-1.8f, 0.5f, -0.8f}, {0, 40, -10}));
  MeshPtr rough = b.Build();
  // Rotated blocks dip below the ground; lift the lump so it rests on y = 0.
  auto mesh = std::make_shared<Mesh>(*rough);
  for (auto& v : mesh->vertices) v.position.y -= rough->boundsMin.y;
  mesh->ComputeBounds();
  return mesh;
}

MeshPtr BuildLampPost() {
  ModelBuilder b("LampPost");
  b.Box({1.0f, 0.6f, 1.0f}, p::kDarkGrey, Placement::At({0, 0.3f, 0}));
  b.Cylinder(0.25f, 0.2f, 9.0f, 6, p::kGrey, Placement::At({0, 4.5f, 0}));
  b.Box({3.0f, 0.3f, 0.3f}, p::kGrey, Placement::At({1.4f, 8.9f, 0}));
  b.Box({1.2f, 0.4f, 0.8f}, p::kDarkGrey, Placement::At({2.6f, 8.75f, 0}));
  b.Box({1.0f, 0.1f, 0.6f}, p::kHeadlight, Placement::At({2.6f, 8.5f, 0}));
  return b.Build();
}

MeshPtr BuildBillboard() {
  ModelBuilder b("Billboard");
  b.Box({0.6f, 7.0f, 0.6f}, p::kDarkGrey, Placement::At({3.0f, 3.5f, 0.5f})).MirrorX();
  b.Box({10.0f, 5.0f, 0.5f}, p::kWhite, Placement::At({0, 8.5f, 0}));
  // A bold ad in flat colours: sky, sun, and a red car shape.
  b.Box({9.4f, 4.4f, 0.1f}, p::kSkyBlue, Placement::At({0, 8.5f, -0.3f}));
  b.Box({1.6f, 1.6f, 0.1f}, p::kYellow, Placement::At({3.0f, 9.6f, -0.36f}));
  b.Box({4.4f, 1.0f, 0.1f}, p::kRed, Placement::At({-1.0f, 7.4f, -0.36f}));
  b.Box({2.4f, 0.8f, 0.1f}, p::kRed, Placement::At({-1.0f, 8.3f, -0.36f}));
  b.Box({0.8f, 0.8f, 0.1f}, p::kBlack, Placement::At({-2.4f, 6.9f, -0.42f})).MirrorX();
  b.Box({10.4f, 0.4f, 1.2f}, p::kDarkGrey, Placement::At({0, 5.9f, -0.2f}));
  return b.Build();
}

MeshPtr BuildHouse(Color walls, Color roof) {
  ModelBuilder b("House");
  float w = 9.0f, d = 7.0f, h = 5.0f;
  b.Box({w, h, d}, walls, Placement::At({0, h / 2, 0}));
  // A gable roof: a prism along x, with eaves overhanging the walls.
  b.Wedge({w + 1.0f, 3.0f, d + 1.0f}, (d + 1.0f) / 2, (d + 1.0f) / 2, roof, Placement::At({0, h + 1.5f, 0}));
  b.Box({1.0f, 2.0f, 1.0f}, p::kBrown, Placement::At({2.6f, h + 2.0f, 1.0f}));
  b.Box({1.6f, 2.8f, 0.1f}, p::kBrown, Placement::At({-2.2f, 1.4f, -d / 2 - 0.05f}));
  for (float x : {0.6f, 3.0f}) {
    b.Box({1.6f, 1.4f, 0.1f}, p::kGlass, Placement::At({x, 2.9f, -d / 2 - 0.05f}));
    b.Box({1.8f, 0.2f, 0.2f}, p::kWhite, Placement::At({x, 2.1f, -d / 2 - 0.1f}));
  }
  b.Box({0.1f, 1.4f, 1.6f}, p::kGlass, Placement::At({w / 2 + 0.05f, 2.9f, 0})).MirrorX();
  return b.Build();
}

}  // namespace brontor
