/*
 * Builds a synthetic driving scene and a 2D overlay from code alone, without asset files.
 * MeshMaker appends coloured polygons to one pending mesh, and Build hands that out as a shared
 * mesh. BuildBusyRoad places objects that share a few such meshes by formulas on the loop index,
 * so equal counts give an equal layout. FillHud is independent of the scene and only appends to
 * the draw list it is given.
 */
#include "tests/render/sample_scene.h"

#include <cmath>
#include <memory>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace brontor::render_sample {

// Needs at least three corners of a flat, convex polygon, since the normal comes from the first
// three and the triangles fan out from corner 0: four corners give 0-1-2 and 0-2-3. Each face adds
// vertices of its own, because a shared vertex could not hold two normals.
void MeshMaker::Face(const Vec3* c, int n, Color color) {
  Vec3 normal = Cross(c[1] - c[0], c[2] - c[0]).Normalized();
  uint32_t base = uint32_t(mesh_.vertices.size());
  for (int i = 0; i < n; ++i) mesh_.vertices.push_back({c[i], normal, color});
  for (int i = 1; i + 1 < n; ++i) mesh_.indices.insert(mesh_.indices.end(), {base, base + i, base + i + 1});
}

MeshMaker& MeshMaker::Box(Vec3 o, Vec3 s, Color color) {
  Vec3 h = s * 0.5f;
  Vec3 b0 = o + Vec3{-h.x, -h.y, -h.z}, b1 = o + Vec3{h.x, -h.y, -h.z}, b2 = o + Vec3{h.x, -h.y, h.z},
       b3 = o + Vec3{-h.x, -h.y, h.z};
  Vec3 t0 = b0 + Vec3{0, s.y, 0}, t1 = b1 + Vec3{0, s.y, 0}, t2 = b2 + Vec3{0, s.y, 0}, t3 = b3 + Vec3{0, s.y, 0};
  // The corner order within each face makes the cross product in Face point out of the box;
  // reversing one would flip its normal.
  Vec3 faces[6][4] = {{b0, b1, b2, b3}, {t0, t3, t2, t1}, {b1, t1, t2, b2}, {b0, b3, t3, t0}, {b2, t2, t3, b3}, {b0, t0, t1, b1}};
  for (auto& f : faces) Face(f, 4, color);
  return *this;
}

// o is the centre of the bottom, not of the body, which rises from o.y to o.y + height. A negative
// topRadius means the same radius at both ends, and 0 closes the top to a point.
MeshMaker& MeshMaker::Prism(Vec3 o, float r, float height, int sides, Color color, float topRadius) {
  float tr = topRadius < 0 ? r : topRadius;
  for (int i = 0; i < sides; ++i) {
    float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
    Vec3 p0{std::cos(a0), 0, std::sin(a0)}, p1{std::cos(a1), 0, std::sin(a1)};
    Vec3 q[4] = {o + p0 * r, o + p1 * r, o + p1 * tr + Vec3{0, height, 0}, o + p0 * tr + Vec3{0, height, 0}};
    Face(q, 4, color);
    Vec3 top[3] = {o + Vec3{0, height, 0}, o + p0 * tr + Vec3{0, height, 0}, o + p1 * tr + Vec3{0, height, 0}};
    // With a zero top radius the three cap corners coincide and have no normal, so the cap is left
    // out.
    if (tr > 0) Face(top, 3, color);
    Vec3 bottom[3] = {o, o + p1 * r, o + p0 * r};
    Face(bottom, 3, color);
  }
  return *this;
}

MeshPtr MeshMaker::Build(const char* name) {
  auto m = std::make_shared<Mesh>(mesh_);
  m->name = name;
  m->ComputeBounds();
  // Leaves the maker empty, so that a next mesh does not begin with this one's faces.
  mesh_ = {};
  return m;
}

namespace {

MeshPtr CarMesh(Color body, int variant) {
  MeshMaker m;
  float len = 4.2f + 0.4f * variant;
  m.Box({0, 0.75f, 0}, {2.0f, 0.8f, len}, body);
  m.Box({0, 1.45f, -0.2f}, {1.7f, 0.6f, len * 0.5f}, Color::FromRgb8(70, 90, 120));
  m.Box({0, 1.78f, -0.2f}, {1.6f, 0.08f, len * 0.45f}, body);
  for (float x : {-1.0f, 1.0f})
    for (float z : {-len * 0.32f, len * 0.32f}) m.Box({x, 0.38f, z}, {0.35f, 0.76f, 0.76f}, Color::FromRgb8(30, 30, 34));
  m.Box({0, 0.8f, len * 0.5f}, {1.6f, 0.2f, 0.05f}, Color::FromRgb8(255, 240, 200));
  return m.Build("SampleCar");
}

MeshPtr TreeMesh(Color leaves) {
  MeshMaker m;
  m.Prism({0, 0, 0}, 0.35f, 2.2f, 6, Color::FromRgb8(110, 72, 46));
  m.Prism({0, 2.0f, 0}, 2.2f, 4.6f, 7, leaves, 0);
  return m.Build("SampleTree");
}

Object* Place(Engine& e, const char* name, const MeshPtr& mesh, Vec3 p, float yaw = 0) {
  Object* o = e.CreateObject(name);
  o->transform.SetLocalPosition(p);
  o->transform.SetLocalRotation(Quat::Euler(0, yaw, 0));
  o->AddComponent<MeshRenderer>(mesh);
  return o;
}

}  // namespace

void BuildBusyRoad(Engine& engine, const SceneCounts& counts) {
  // The slab's top is at y 0, where the vehicles stand, and it spans z 0 to 100, so tiles placed
  // 100 apart meet edge to edge.
  MeshPtr road = MeshMaker().Box({0, -0.1f, 50}, {22, 0.2f, 100}, Color::FromRgb8(72, 70, 78)).Build("Road");
  MeshPtr ground = MeshMaker()
                       .Box({-36, -0.15f, 50}, {50, 0.2f, 100}, Color::FromRgb8(96, 168, 84))
                       .Box({36, -0.15f, 50}, {50, 0.2f, 100}, Color::FromRgb8(96, 168, 84))
                       .Box({-11.6f, 0.1f, 50}, {1.2f, 0.4f, 100}, Color::FromRgb8(220, 220, 210))
                       .Box({11.6f, 0.1f, 50}, {1.2f, 0.4f, 100}, Color::FromRgb8(220, 220, 210))
                       .Build("Ground");
  MeshPtr mark = MeshMaker().Box({0, 0.02f, 0}, {0.35f, 0.04f, 4}, Color::FromRgb8(250, 240, 200)).Build("LaneMark");
  for (int t = -1; t < 5; ++t) {
    Place(engine, "RoadTile", road, {0, 0, t * 100.0f});
    Place(engine, "GroundTile", ground, {0, 0, t * 100.0f});
  }
  for (int i = 0; i < 60; ++i) Place(engine, "LaneMark", mark, {0, 0, -60 + i * 10.0f});

  const Color paints[] = {Color::FromRgb8(230, 60, 50), Color::FromRgb8(60, 120, 230), Color::FromRgb8(250, 200, 40),
                          Color::FromRgb8(240, 240, 240), Color::FromRgb8(90, 200, 120), Color::FromRgb8(180, 80, 200)};
  MeshPtr cars[6];
  for (int i = 0; i < 6; ++i) cars[i] = CarMesh(paints[i], i % 3);
  Place(engine, "Player", cars[0], {5, 0, 0});
  for (int i = 0; i < counts.vehicles; ++i) {
    float lane = (i % 2) ? 5.0f : -5.0f;
    // Vehicles alternate between the lanes, so those in one lane are 18 apart, and the lane at -5
    // faces the other way. Vehicle 1 is car 1 at x 5, z 23, unturned.
    Place(engine, "Traffic", cars[(i * 7) % 6], {lane, 0, 14.0f + i * 9.0f}, lane < 0 ? 180.0f : 0.0f);
  }
  MeshPtr trees[2] = {TreeMesh(Color::FromRgb8(50, 140, 70)), TreeMesh(Color::FromRgb8(40, 110, 80))};
  MeshPtr lamp = MeshMaker()
                     .Box({0, 3, 0}, {0.3f, 6, 0.3f}, Color::FromRgb8(60, 60, 70))
                     .Box({-1, 6, 0}, {2.2f, 0.3f, 0.5f}, Color::FromRgb8(255, 230, 150))
                     .Build("Lamp");
  for (int i = 0; i < counts.props; ++i) {
    float side = (i % 2) ? 1.0f : -1.0f;
    const MeshPtr& m = (i % 3 == 0) ? lamp : trees[(i / 2) % 2];
    // The lamp's arm reaches towards -x, so props on the left are turned by 180 degrees to hold it
    // over the road side. Prop 1 stands at x 16 + 37 % 9 = 17, z -2.
    Place(engine, "Prop", m, {side * (16.0f + float((i * 37) % 9)), 0, -10.0f + i * 8.0f}, side > 0 ? 0.0f : 180.0f);
  }
  MeshPtr coin = MeshMaker().Prism({0, 0, 0}, 0.7f, 0.2f, 8, Color::FromRgb8(255, 210, 40)).Build("Coin");
  for (int i = 0; i < counts.pickups; ++i) {
    Object* o = Place(engine, "Coin", coin, {(i % 2) ? 5.0f : -5.0f, 1.2f, 20.0f + i * 6.0f});
    o->transform.SetLocalRotation(Quat::Euler(90, float(i * 30), 0));
  }

  Object* sun = engine.CreateObject("Sun");
  sun->transform.SetLocalRotation(Quat::Euler(48, -35, 0));
  sun->AddComponent<Light>();
  Object* cam = engine.CreateObject("Main Camera");
  cam->transform.SetLocalPosition({0, 9.5f, -14});
  cam->transform.SetLocalRotation(Quat::Euler(18, 0, 0));
  cam->AddComponent<Camera>();
}

void FillHud(DrawList2D& list, int width, int height) {
  static const ImagePtr atlas = [] {
    auto img = std::make_shared<ImageData>();
    img->width = img->height = 64;
    img->rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // The pattern is made of cells 4 pixels wide, clear where the cell indices add up to a
        // multiple of 3: cell (0, 0) is clear, (1, 0) solid, (3, 0) clear.
        bool on = ((x / 4) + (y / 4)) % 3 != 0;
        uint8_t* p = &img->rgba[size_t(y * 64 + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = on ? 255 : 0;
      }
    return ImagePtr(img);
  }();
  // The quads carry only a plain pointer to the atlas, so the list takes a shared reference beside
  // them.
  list.images.push_back(atlas);
  auto quad = [&](float x, float y, float w, float h, Color c, const ImageData* img) {
    Quad2D q{{x, x + w, x + w, x}, {y, y, y + h, y + h}, {0, 1, 1, 0}, {0, 0, 1, 1}, c, img};
    list.quads.push_back(q);
  };
  // The layout is written for a width of 540: at 1080 s is 2 and the top panel is 140 high. Height
  // matters only to the last quad, which hangs off the far corner.
  float s = float(width) / 540.0f;
  quad(0, 0, float(width), 70 * s, Color(0, 0, 0, 0.35f), nullptr);
  quad(20 * s, 20 * s, 200 * s, 28 * s, Color(0.1f, 0.1f, 0.1f, 0.8f), nullptr);
  quad(24 * s, 24 * s, 150 * s, 20 * s, Color::FromRgb8(80, 230, 90), nullptr);
  for (int i = 0; i < 8; ++i) quad((300 + i * 26) * s, 18 * s, 22 * s, 30 * s, Color::White(), atlas.get());
  quad(float(width) - 80 * s, float(height) - 80 * s, 60 * s, 60 * s, Color(1, 1, 1, 0.8f), nullptr);
}

}  // namespace brontor::render_sample
