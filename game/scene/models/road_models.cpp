#include "game/scene/models/road_models.h"

#include "platform/modeling/model_builder.h"
#include "platform/modeling/palette.h"

namespace brontor {

namespace p = palette;

namespace {

constexpr float kAsphaltDepth = 0.2f;
constexpr float kMarkingHeight = 0.03f;
constexpr float kDashLength = 4.0f;
constexpr float kDashPeriod = 10.0f;
constexpr float kLineWidth = 0.4f;
constexpr float kKerbWidth = 1.0f;
constexpr float kKerbLength = 2.5f;
constexpr float kGroundHalfWidth = 130.0f;
constexpr float kGroundCell = 10.0f;

// A kerb block shows its top and its two long sides: its ends meet the next block and its
// bottom is in the ground, so they are left out (half the triangles of a box).
void AddKerb(ModelBuilder& b, float centreX) {
  constexpr float kHeight = 0.35f, kCentreY = -0.025f;
  int count = static_cast<int>(kRoadTileLength / kKerbLength);
  for (int i = 0; i < count; ++i) {
    Color c = i % 2 ? p::kWhite : p::kRed;
    const float z = kKerbLength * (static_cast<float>(i) + 0.5f);
    b.Plate(kKerbWidth, kKerbLength, c, Placement::At({centreX, kCentreY + kHeight / 2, z}));
    for (float side : {-1.0f, 1.0f})
      b.Plate(kHeight, kKerbLength, c, Placement::At({centreX + side * kKerbWidth / 2, kCentreY, z}, {0, 0, -90 * side}));
  }
}

}  // namespace

MeshPtr BuildRoad(const RoadLayout& layout) {
  ModelBuilder b("Road" + std::to_string(layout.lanes) + "Lane");
  float left = layout.LeftEdge(), right = layout.RightEdge();
  float mid = kRoadTileLength / 2;
  // Dashed dividers halfway between neighbouring lane centres.
  auto centres = layout.Centres();
  for (size_t lane = 0; lane + 1 < centres.size(); ++lane) {
    float x = (centres[lane] + centres[lane + 1]) / 2;
    for (float z = kDashPeriod / 2; z < kRoadTileLength; z += kDashPeriod) {
      b.Plate(kLineWidth, kDashLength, p::kLaneMarking, Placement::At({x, kMarkingHeight, z})).AsFloor();
    }
  }
  // Solid edge lines, a yellowish white so they are not mistaken for dividers.
  Color edge = Color::FromRgb8(236, 220, 150);
  for (float x : {left + 0.6f, right - 0.6f}) {
    b.Plate(kLineWidth, kRoadTileLength, edge, Placement::At({x, kMarkingHeight, mid})).AsFloor();
  }
  // The kerbs are all of the road that casts a shadow: their slivers of shade on the asphalt.
  AddKerb(b, left - kKerbWidth / 2);
  AddKerb(b, right + kKerbWidth / 2);
  // The asphalt goes last, so its shading is skipped under the lines and the kerbs. The lines
  // are flat plates a hair above it: their sides are never seen.
  b.Box({right - left, kAsphaltDepth, kRoadTileLength}, p::kAsphalt,
        Placement::At({(left + right) / 2, -kAsphaltDepth / 2, mid}))
      .AsFloor();
  return b.Build();
}

MeshPtr BuildGround(Color grass, Color patch, Color tuft) {
  ModelBuilder b("Ground");
  float top = -0.05f;
  b.Box({2 * kGroundHalfWidth, 0.2f, kRoadTileLength}, grass, Placement::At({0, top - 0.1f, kRoadTileLength / 2})).AsFloor();
  // A sparse, fixed scatter of darker cells and tufts breaks up the flat plane like big pixels.
  int columns = static_cast<int>(2 * kGroundHalfWidth / kGroundCell);
  int rows = static_cast<int>(kRoadTileLength / kGroundCell);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      unsigned hash = (static_cast<unsigned>(row) * 73856093u) ^ (static_cast<unsigned>(col) * 19349663u);
      float x = -kGroundHalfWidth + kGroundCell * (col + 0.5f);
      float z = kGroundCell * (row + 0.5f);
      if (hash % 5 == 0) {
        b.Box({kGroundCell, 0.04f, kGroundCell}, patch, Placement::At({x, top + 0.02f, z})).AsFloor();
      }
      if (hash % 7 == 1 && (x < -25 || x > 25)) {
        b.Box({1.2f, 0.6f, 1.2f}, tuft, Placement::At({x + 2.0f, top + 0.3f, z - 1.5f}));
      }
    }
  }
  return b.Build();
}

MeshPtr BuildCrossingRoad() {
  ModelBuilder b("CrossingRoad");
  // A broad junction: cross traffic runs along x in lanes from z -42 to +16 of the road's own
  // space. Its top stands above the main road's kerbs, so the junction reads as one surface.
  constexpr float kHalfLength = 260.0f, kNear = -47.0f, kFar = 21.0f, kTop = 0.17f;
  const float mid = (kNear + kFar) / 2, depth = kFar - kNear;
  for (float z : {kNear + 0.6f, kFar - 0.6f})
    b.Plate(2 * kHalfLength, kLineWidth, p::kLaneMarking, Placement::At({0, kTop + kMarkingHeight, z}));
  // Dashed lane lines and the yellow middle pair.
  for (float z : {-29.5f, -19.5f, -9.5f, 9.0f})
    for (float x = -kHalfLength + 5; x < kHalfLength; x += kDashPeriod)
      b.Plate(kDashLength, kLineWidth, p::kLaneMarking, Placement::At({x, kTop + kMarkingHeight, z}));
  for (float z : {0.2f, -0.6f})
    b.Plate(2 * kHalfLength, 0.3f, p::kYellow, Placement::At({0, kTop + kMarkingHeight, z}));
  // Zebra stripes across the main road where it meets the junction, and the stop lines.
  for (float z : {kNear - 3.5f, kFar + 3.5f}) {
    for (float x = -19.0f; x <= 19.0f; x += 2.5f)
      b.Plate(1.2f, 5.0f, p::kWhite, Placement::At({x, kMarkingHeight, z}));
  }
  b.Box({2 * kHalfLength, 0.3f, depth}, p::kAsphalt, Placement::At({0, kTop - 0.15f, mid}));
  return b.Build();
}

MeshPtr BuildSectionGround(Color grass, Color patch, Color tuft) {
  ModelBuilder b("GroundSection");
  constexpr float kLength = 10 * kRoadTileLength;
  constexpr float kTop = -0.05f;
  const int columns = static_cast<int>(2 * kGroundHalfWidth / kGroundCell);
  const int rows = static_cast<int>(kLength / kGroundCell);
  auto isPatch = [](int row, int col) {
    unsigned hash = (static_cast<unsigned>(row) * 73856093u) ^ (static_cast<unsigned>(col) * 19349663u);
    return hash % 5 == 0;
  };
  // Each row of cells as runs of one colour, side by side and never overlapping, so no two
  // faces share a plane and fight over the same pixels. Only their tops show: they are plates,
  // not boxes, for the software rasteriser pays by the triangle.
  for (int row = 0; row < rows; ++row) {
    const float z = kGroundCell * (static_cast<float>(row) + 0.5f);
    int start = 0;
    for (int col = 1; col <= columns; ++col) {
      if (col < columns && isPatch(row, col) == isPatch(row, start)) continue;
      const float x0 = -kGroundHalfWidth + kGroundCell * static_cast<float>(start);
      const float x1 = -kGroundHalfWidth + kGroundCell * static_cast<float>(col);
      b.Plate(x1 - x0, kGroundCell, isPatch(row, start) ? patch : grass, Placement::At({(x0 + x1) / 2, kTop, z})).AsFloor();
      start = col;
    }
    for (int col = 0; col < columns; ++col) {
      unsigned hash = (static_cast<unsigned>(row) * 83492791u) ^ (static_cast<unsigned>(col) * 2654435761u);
      const float x = -kGroundHalfWidth + kGroundCell * (static_cast<float>(col) + 0.5f);
      if (hash % 9 == 1 && (x < -25 || x > 25))
        b.Box({1.2f, 0.6f, 1.2f}, tuft, Placement::At({x + 2.0f, kTop + 0.3f, z - 1.5f}));
    }
  }
  // Beneath the cells, a little lower and a little longer: what shows through a hairline
  // between two cells, or between two sections, is grass and not the sky. Drawn after them, it
  // is hidden where they lie and costs no shading there.
  b.Plate(2 * kGroundHalfWidth, kLength + 2, grass, Placement::At({0, kTop - 0.05f, kLength / 2})).AsFloor();
  return b.Build();
}

MeshPtr BuildFinishLine(const RoadLayout& layout) {
  ModelBuilder b("FinishLine" + std::to_string(layout.lanes) + "Lane");
  float left = layout.LeftEdge() - kKerbWidth, right = layout.RightEdge() + kKerbWidth;
  float width = right - left, mid = (left + right) / 2;
  constexpr float kSquare = 1.5f;
  constexpr float kArchHeight = 11.0f;
  int columns = static_cast<int>(width / kSquare);
  float start = mid - columns * kSquare / 2;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < columns; ++col) {
      Color c = (row + col) % 2 ? p::kBlack : p::kWhite;
      b.Box({kSquare, 0.04f, kSquare}, c,
            Placement::At({start + kSquare * (col + 0.5f), 0.02f, kSquare * (row - 0.5f)}));
    }
  }
  // Posts stand just outside the kerbs so the arch never blocks a lane.
  for (float x : {left - 1.0f, right + 1.0f}) {
    b.Box({1.2f, kArchHeight, 1.2f}, p::kRed, Placement::At({x, kArchHeight / 2, 0}));
    b.Box({2.0f, 0.6f, 2.0f}, p::kDarkGrey, Placement::At({x, 0.3f, 0}));
  }
  float span = width + 3.2f;
  b.Box({span, 2.4f, 0.8f}, p::kRed, Placement::At({mid, kArchHeight + 0.6f, 0}));
  int banner = static_cast<int>(span / 1.2f);
  for (int i = 0; i < banner; ++i) {
    Color c = i % 2 ? p::kBlack : p::kWhite;
    float x = mid - banner * 0.6f + 1.2f * (i + 0.5f);
    b.Box({1.2f, 1.2f, 0.9f}, c, Placement::At({x, kArchHeight + 0.6f, 0}));
  }
  b.Box({2.0f, 0.8f, 0.8f}, p::kYellow, Placement::At({left - 1.0f, kArchHeight + 2.2f, 0}));
  b.Box({2.0f, 0.8f, 0.8f}, p::kYellow, Placement::At({right + 1.0f, kArchHeight + 2.2f, 0}));
  return b.Build();
}

}  // namespace brontor
