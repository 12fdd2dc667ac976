/*
 * Assembles the road obstacles from simple solids placed by their centres, so a part that stands
 * on the ground has a y of half its height. Three helpers add a cone, barrel or tyre to a builder
 * that the caller owns, which lets single obstacles and groups share the same shapes. Where a
 * detail lies on a larger part it is made slightly bigger, since faces in the same plane would
 * flicker.
 */
#include "game/scene/models/obstacle_models.h"

#include <cmath>

#include "platform/modeling/model_builder.h"
#include "platform/modeling/palette.h"

namespace brontor {

namespace p = palette;

namespace {

void AddCone(ModelBuilder& b, Vec3 at) {
  b.Box({1.4f, 0.2f, 1.4f}, p::kOrange, Placement::At(at + Vec3{0, 0.1f, 0}));
  b.Cylinder(0.6f, 0.12f, 1.8f, 8, p::kOrange, Placement::At(at + Vec3{0, 1.1f, 0}));
  // The band follows the cone's taper with a small margin: at its lower edge, y = 0.875, the
  // cone's radius is 0.42 against 0.44 here. A change to the cone's radii or height means working
  // these out again.
  b.Cylinder(0.44f, 0.33f, 0.35f, 8, p::kWhite, Placement::At(at + Vec3{0, 1.05f, 0}));
}

void AddBarrel(ModelBuilder& b, Vec3 at, Color color) {
  b.Cylinder(0.9f, 0.9f, 2.0f, 10, color, Placement::At(at + Vec3{0, 1.0f, 0}));
  for (float y : {0.5f, 1.5f}) b.Cylinder(0.95f, 0.95f, 0.15f, 10, Shade(color, 0.6f), Placement::At(at + Vec3{0, y, 0}));
  // The cap ends at y = 2.1, so this, not the barrel's 2.0, is the height at which another barrel
  // can stand on top.
  b.Cylinder(0.2f, 0.2f, 0.1f, 6, p::kDarkGrey, Placement::At(at + Vec3{0.4f, 2.05f, 0}));
}

void AddTyre(ModelBuilder& b, float y) {
  b.Cylinder(1.0f, 1.0f, 0.55f, 10, p::kTyre, Placement::At({0, y, 0}));
  // The hub is 0.02 thicker than the tyre, so it shows on both end faces.
  b.Cylinder(0.45f, 0.45f, 0.57f, 10, p::kDarkGrey, Placement::At({0, y, 0}));
}

}  // namespace

MeshPtr BuildCone() {
  ModelBuilder b("Cone");
  AddCone(b, {});
  return b.Build();
}

MeshPtr BuildBarrier() {
  ModelBuilder b("Barrier");
  // Red and white striped boards on two feet, spanning most of a lane.
  for (int i = 0; i < 6; ++i) {
    Color c = i % 2 ? p::kWhite : p::kRed;
    // Boards 0.95 wide at a 0.96 step leave hairline gaps and span about -2.88 to 2.88. The lower
    // row swaps the colours to make a chequer.
    b.Box({0.95f, 0.6f, 0.2f}, c, Placement::At({-2.4f + 0.96f * i, 1.5f, 0}));
    b.Box({0.95f, 0.4f, 0.2f}, i % 2 ? p::kRed : p::kWhite, Placement::At({-2.4f + 0.96f * i, 0.8f, 0}));
  }
  b.Box({0.25f, 1.9f, 0.25f}, p::kGrey, Placement::At({2.6f, 0.95f, 0})).MirrorX();
  b.Box({0.5f, 0.2f, 1.4f}, p::kDarkGrey, Placement::At({2.6f, 0.1f, 0})).MirrorX();
  b.Box({0.3f, 0.3f, 0.3f}, p::kYellow, Placement::At({2.6f, 2.05f, 0})).MirrorX();
  return b.Build();
}

MeshPtr BuildBarrel() {
  ModelBuilder b("Barrel");
  AddBarrel(b, {}, p::kBlue);
  return b.Build();
}

MeshPtr BuildCrate() {
  ModelBuilder b("Crate");
  Color wood = Color::FromRgb8(196, 140, 70);
  b.Box({2.2f, 2.2f, 2.2f}, wood, Placement::At({0, 1.1f, 0}));
  // Darker planks framing each face.
  Color plank = Shade(wood, 0.65f);
  // Planks stand a little proud of every face so they never share a plane with the box.
  for (float y : {0.15f, 2.07f}) {
    b.Box({2.3f, 0.3f, 2.3f}, plank, Placement::At({0, y, 0}));
  }
  b.Box({0.3f, 2.26f, 2.3f}, plank, Placement::At({1.0f, 1.13f, 0})).MirrorX();
  // One diagonal plank runs through the crate and shows at front and back. Its half depth of 1.13
  // lies between the box's 1.1 and the frame's 1.15, so the three layers don't share a plane.
  b.Box({2.3f, 0.3f, 2.26f}, plank, Placement::At({0, 1.1f, 0}, {0, 0, 45}));
  return b.Build();
}

MeshPtr BuildRoadWorks() {
  ModelBuilder b("RoadWorks");
  // A warning sign on a stand, flanked by cones and a low striped fence.
  b.Box({0.2f, 2.2f, 0.2f}, p::kGrey, Placement::At({0, 1.1f, 0}));
  b.Box({1.2f, 0.2f, 1.2f}, p::kDarkGrey, Placement::At({0, 0.1f, 0}));
  // The two insets of 1.05 use up the full 2.1, so the top closes to an edge and the slab becomes
  // a triangle. The turn about y makes it face along z, and the white and black layers step
  // towards -z, the readable side.
  b.Wedge({0.12f, 1.9f, 2.1f}, 1.05f, 1.05f, p::kRed, Placement::At({0, 2.9f, -0.15f}, {0, 90, 0}));
  b.Wedge({0.14f, 1.4f, 1.5f}, 0.75f, 0.75f, p::kWhite, Placement::At({0, 2.8f, -0.2f}, {0, 90, 0}));
  b.Box({0.5f, 0.5f, 0.05f}, p::kBlack, Placement::At({0, 2.55f, -0.28f}));
  AddCone(b, {2.2f, 0, 0.6f});
  AddCone(b, {-2.2f, 0, 0.6f});
  for (int i = 0; i < 4; ++i) {
    b.Box({0.9f, 0.3f, 0.1f}, i % 2 ? p::kWhite : p::kOrange, Placement::At({-1.35f + 0.9f * i, 0.6f, 0.6f}));
  }
  return b.Build();
}

MeshPtr BuildJerseyBarrier() {
  ModelBuilder b("JerseyBarrier");
  Color concrete = Color::FromRgb8(200, 200, 196);
  // Concrete wall across the lane: broad foot, tapered top, painted warning band.
  b.Box({5.6f, 0.4f, 1.6f}, concrete, Placement::At({0, 0.2f, 0}));
  // Insets of 0.5 at both ends reduce the depth from 1.6 to 0.6, which matches the cap that sits
  // on it from y = 1.4.
  b.Wedge({5.6f, 1.0f, 1.6f}, 0.5f, 0.5f, concrete, Placement::At({0, 0.9f, 0}, {0, 0, 0}));
  b.Box({5.6f, 0.3f, 0.6f}, Shade(concrete, 0.85f), Placement::At({0, 1.55f, 0}));
  for (int i = 0; i < 4; ++i) {
    b.Box({0.7f, 0.34f, 0.62f}, i % 2 ? p::kYellow : p::kBlack, Placement::At({-2.1f + 1.4f * i, 1.56f, 0}));
  }
  return b.Build();
}

MeshPtr BuildTyreStack() {
  ModelBuilder b("TyreStack");
  // Centres are 0.56 apart for tyres 0.55 thick, so a thin line separates them; the first one's
  // base is at 0.005.
  for (int i = 0; i < 4; ++i) AddTyre(b, 0.28f + 0.56f * i);
  b.Box({0.3f, 0.2f, 2.1f}, p::kRed, Placement::At({0, 2.3f, 0}));
  return b.Build();
}

MeshPtr BuildHayBale() {
  ModelBuilder b("HayBale");
  Color hay = Color::FromRgb8(232, 196, 84);
  // Round bale lying across the road.
  float axleY = 1.3f * std::cos(kPi / 10);
  // A ten-sided cylinder resting on a flat side has its axis at radius * cos(18 degrees), about
  // 1.236, not at 1.3. Using the full radius would leave the bale floating 0.06 above the road.
  b.Cylinder(1.3f, 1.3f, 2.4f, 10, hay, Placement::At({0, axleY, 0}, {0, 0, 90}));
  b.Cylinder(0.9f, 0.9f, 2.5f, 10, Shade(hay, 0.8f), Placement::At({0, axleY, 0}, {0, 0, 90}));
  // The straps have a larger radius, so the axis is raised by 0.02 to keep their underside from
  // sinking below y = 0.
  b.Cylinder(1.32f, 1.32f, 0.15f, 10, p::kRed, Placement::At({0.5f, axleY + 0.02f, 0}, {0, 0, 90})).MirrorX();
  return b.Build();
}

MeshPtr BuildBarrelStack() {
  ModelBuilder b("BarrelStack");
  AddBarrel(b, {-1.0f, 0, 0}, p::kRed);
  AddBarrel(b, {1.0f, 0, 0}, p::kYellow);
  // Stands at 2.1, on the caps of the lower two, and its centre lies over the gap between them.
  AddBarrel(b, {0, 2.1f, 0}, p::kGreen);
  return b.Build();
}

}  // namespace brontor
