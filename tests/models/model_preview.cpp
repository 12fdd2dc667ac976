// Draws every model into one PNG contact sheet with a tiny software rasteriser, two views
// per model (front three-quarter and the high chase view), so looks can be checked without
// a GPU. Usage: model_preview out.png [name-filter | first-last]
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "game/scene/models/model_registry.h"

namespace brontor {
namespace {

// Edge of one square cell in pixels.
constexpr int kTile = 220;
// Keep this even: a model takes two neighbouring cells, and an odd count would split some pairs
// across two rows.
constexpr int kColumns = 8;

// Pixels are stored row by row from the top, with three bytes of colour and one depth value each.
// Callers must size both vectors before drawing, because pixels are written by index.
struct Image {
  int w, h;
  std::vector<unsigned char> rgb;
  std::vector<float> depth;
};

struct View {
  Quat rotation;  // world to view
};

// Fills one triangle given in pixel coordinates, with z as depth. Drawing is clipped to the square
// at (ox, oy), so a model cannot spill into its neighbour's cell, but that square itself must lie
// inside the image.
void DrawTriangle(Image& img, int ox, int oy, int size, const Vec3 (&p)[3], Color c) {
  int minX = std::max(ox, static_cast<int>(std::min({p[0].x, p[1].x, p[2].x})));
  int maxX = std::min(ox + size - 1, static_cast<int>(std::max({p[0].x, p[1].x, p[2].x})) + 1);
  int minY = std::max(oy, static_cast<int>(std::min({p[0].y, p[1].y, p[2].y})));
  int maxY = std::min(oy + size - 1, static_cast<int>(std::max({p[0].y, p[1].y, p[2].y})) + 1);
  // Twice the signed area of the triangle a, b, (x, y). Its sign tells on which side of the line
  // from a to b the point lies.
  auto edge = [](Vec3 a, Vec3 b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); };
  float area = edge(p[0], p[1], p[2].x, p[2].y);
  // A triangle seen edge-on has no area and would lead to a division by zero below.
  if (std::fabs(area) < 1e-6f) return;
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Dividing by the signed area makes the weights positive inside for either winding. For
      // corners (0,0), (4,0), (0,4) the area value is 16, and the pixel centre (1.5, 1.5) gets
      // 0.25, 0.375 and 0.375.
      float w0 = edge(p[1], p[2], px, py) / area, w1 = edge(p[2], p[0], px, py) / area, w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
      size_t i = static_cast<size_t>(y) * img.w + x;
      // Smaller z is nearer. At equal depth the triangle drawn first stays.
      if (z >= img.depth[i]) continue;
      img.depth[i] = z;
      img.rgb[i * 3] = static_cast<unsigned char>(Clamp01(c.r) * 255);
      img.rgb[i * 3 + 1] = static_cast<unsigned char>(Clamp01(c.g) * 255);
      img.rgb[i * 3 + 2] = static_cast<unsigned char>(Clamp01(c.b) * 255);
    }
  }
}

void DrawMesh(Image& img, int ox, int oy, const Mesh& m, const View& view, int size = kTile) {
  Vec3 light = Vec3{0.4f, 0.9f, -0.5f}.Normalized();
  Vec3 centre = (m.boundsMin + m.boundsMax) * 0.5f;
  float radius = (m.boundsMax - m.boundsMin).Length() / 2;
  // Half the bounding box's diagonal is scaled to 46% of the cell, so the model fits at any
  // rotation: 101.2 pixels either side of the middle in a 220 cell. The lower limit avoids
  // dividing by zero for a mesh without extent.
  float scale = (size * 0.46f) / std::max(radius, 0.01f);
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    Vec3 p[3];
    // The first corner supplies normal and colour for the whole triangle, giving flat shading.
    const MeshVertex& first = m.vertices[m.indices[t * 3]];
    Vec3 viewNormal = view.rotation * first.normal;
    if (viewNormal.z > 0) continue;  // facing away: the view looks along +z
    for (int k = 0; k < 3; ++k) {
      Vec3 v = view.rotation * (m.vertices[m.indices[t * 3 + k]].position - centre);
      // There is no perspective, so x and y are only scaled. Image rows count downwards, hence the
      // minus for y.
      p[k] = {ox + size / 2 + v.x * scale, oy + size / 2 - v.y * scale, v.z};
    }
    // Light is computed in world space, so a face has the same brightness in both views, from 0.5
    // when turned away to 1 when facing the light.
    float lit = 0.5f + 0.5f * std::max(0.0f, Dot(first.normal, light));
    Color c = first.color;
    DrawTriangle(img, ox, oy, size, p, {c.r * lit, c.g * lit, c.b * lit});
  }
}

// A stretch of three-lane road with traffic in its lanes and a truck pulling its trailer, to
// judge sizes against each other.
MeshPtr RoadScene() {
  struct Placed {
    const char* name;
    Vec3 at;
  };
  const Placed placed[] = {{"Road3Lane", {0, 0, 0}},         {"CompactRed", {-10, 0, 20}},  {"Taxi", {0, 0, 14}},
                           {"TruckBlue", {10, 0, 40}},       {"TruckBlueTrailer", {10, 0, 15}},
                           {"Cone", {-10, 0, 40}},           {"JeepGreen", {-10, 0, 55}},   {"SchoolBus", {0, 0, 45}},
                           {"PlayerCar0", {0, 0, 2}},        {"PineTree", {-25, 0, 30}},    {"HouseRed", {25, 0, 60}},
                           {"FinishLine3Lane", {0, 0, 75}},  {"LampPost", {-20, 0, 10}}};
  auto scene = std::make_shared<Mesh>();
  for (const Placed& p : placed) {
    MeshPtr m = FindModel(p.name);
    // Indices count from the start of their own mesh. With 100 vertices already in the scene,
    // index 3 of the next mesh becomes 103.
    auto base = static_cast<uint32_t>(scene->vertices.size());
    // Takes a copy of the vertex, because the mesh from FindModel is shared and must not be moved.
    for (MeshVertex v : m->vertices) {
      v.position += p.at;
      scene->vertices.push_back(v);
    }
    for (uint32_t i : m->indices) scene->indices.push_back(base + i);
  }
  // DrawMesh centres and scales by the bounds, so they have to be computed after the last vertex
  // is added.
  scene->ComputeBounds();
  return scene;
}

}  // namespace
}  // namespace brontor

// Exits with 0 when the PNG was written, 1 when writing failed and 2 when the output name is
// missing.
int main(int argc, char** argv) {
  using namespace brontor;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s out.png [name-filter]\n", argv[0]);
    return 2;
  }
  std::string filter = argc > 2 ? argv[2] : "";
  // The word "scene" is taken before the name filter and draws the combined road scene instead of
  // the sheet.
  if (filter == "scene") {
    Image img{kTile * 4, kTile * 4, {}, {}};
    img.rgb.assign(static_cast<size_t>(img.w) * img.h * 3, 200);
    // Starts at the farthest depth so that the first triangle on a pixel passes the depth test.
    img.depth.assign(static_cast<size_t>(img.w) * img.h, std::numeric_limits<float>::max());
    View chase{Quat::AngleAxis(-35, Vec3::Right()) * Quat::AngleAxis(-10, Vec3::Up())};
    DrawMesh(img, 0, 0, *RoadScene(), chase, kTile * 4);
    return stbi_write_png(argv[1], img.w, img.h, 3, img.rgb.data(), img.w * 3) ? 0 : 1;
  }
  std::vector<ModelEntry> entries;
  int first = 0, last = -1;
  // Two numbers joined by a dash select catalogue positions, counted from 0 with both ends
  // included: "4-6" picks three models. Other text is searched for within the names.
  bool range = std::sscanf(filter.c_str(), "%d-%d", &first, &last) == 2;
  int index = 0;
  for (const ModelEntry& e : ModelCatalogue()) {
    bool wanted = range ? index >= first && index <= last
                        : filter.empty() || std::string(e.name).find(filter) != std::string::npos;
    if (wanted) entries.push_back(e);
    // Counts skipped entries too, since a range refers to positions in the whole catalogue.
    ++index;
  }
  // Front three-quarter (camera ahead, to the right, above) and the chase view from behind.
  View views[] = {{Quat::AngleAxis(-30, Vec3::Right()) * Quat::AngleAxis(-145, Vec3::Up())},
                  {Quat::AngleAxis(-40, Vec3::Right()) * Quat::AngleAxis(-15, Vec3::Up())}};
  int cells = static_cast<int>(entries.size()) * 2;
  // Rounds up to whole rows: 5 models need 10 cells, and (10 + 7) / 8 gives 2.
  int rows = (cells + kColumns - 1) / kColumns;
  // Keeps one blank row when nothing matches, so the image never has zero height.
  Image img{kColumns * kTile, std::max(rows, 1) * kTile, {}, {}};
  img.rgb.assign(static_cast<size_t>(img.w) * img.h * 3, 200);
  img.depth.assign(static_cast<size_t>(img.w) * img.h, std::numeric_limits<float>::max());
  for (size_t i = 0; i < entries.size(); ++i) {
    MeshPtr mesh = FindModel(entries[i].name);
    for (int v = 0; v < 2; ++v) {
      // Both views sit side by side: model 5 gets cells 10 and 11, which are columns 2 and 3 of
      // row 1.
      int cell = static_cast<int>(i) * 2 + v;
      DrawMesh(img, (cell % kColumns) * kTile, (cell / kColumns) * kTile, *mesh, views[v]);
    }
    // Prints the position within the selection, so under a filter it can differ from the catalogue
    // position that a range takes.
    std::printf("%zu %s (%zu triangles)\n", i, std::string(entries[i].name).c_str(), mesh->TriangleCount());
  }
  return stbi_write_png(argv[1], img.w, img.h, 3, img.rgb.data(), img.w * 3) ? 0 : 1;
}
