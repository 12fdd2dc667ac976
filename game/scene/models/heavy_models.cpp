/*
 * Assembles buses, truck tractors, trailers, a lorry and a tank, mostly from literal sizes rather
 * than a shape struct. AddHeavyAxle and AddCab hold what several of them share, and the constants
 * keep widths, wheels and trailer ends in step. Tractor and trailer are separate meshes in
 * separate spaces: with the trailer placed at z = -25, its front at 20 lands at -5 in the
 * tractor's space, above the rear chassis. Changing one of the two therefore means checking the
 * other.
 */
#include "game/scene/models/heavy_models.h"

#include "game/scene/models/vehicle_parts.h"

namespace brontor {

namespace p = palette;

namespace {

// Half of this, 2.3, is the side plane that axles, lights and cabs are measured from.
constexpr float kHeavyWidth = 4.6f;
constexpr float kHeavyWheel = 1.1f;
// Both ends are in the trailer's own space and are used by both trailer builders, so box and
// tanker fit behind the same tractors. At z = -25 they become -5 and -35.
constexpr float kTrailerFront = 20.0f;
constexpr float kTrailerBack = -10.0f;

void AddHeavyAxle(ModelBuilder& b, float z) {
  // The wheel is 1.0 wide and centred 0.5 inside the flank, so its outer face ends flush with the
  // side at 2.3.
  AddAxle(b, z, kHeavyWidth / 2 - 0.5f, kHeavyWheel, 1.0f);
}

// Cab front with windscreen, grille and lights; frontZ is its foremost face.
void AddCab(ModelBuilder& b, Color cab, float frontZ, float cabLength, float height) {
  float w = kHeavyWidth;
  float cz = frontZ - cabLength / 2;
  // The body starts at y = 1.0 and ends at height, so height has to be above 1.0. For 5.2 the box
  // is 4.2 tall and centred on 3.1.
  b.Box({w, height - 1.0f, cabLength}, cab, Placement::At({0, 1.0f + (height - 1.0f) / 2, cz}));
  b.Box({w - 0.4f, 1.3f, 0.1f}, p::kGlass, Placement::At({0, height - 1.0f, frontZ + 0.05f}));
  // One box gives both side windows. It covers frontZ - 1.6 to frontZ - 0.2, so a cab shorter than
  // 1.6 would let the glass stick out behind.
  b.Box({w + 0.04f, 1.0f, 1.4f}, p::kGlass, Placement::At({0, height - 1.0f, frontZ - 0.9f}));
  b.Box({2.0f, 0.8f, 0.1f}, p::kDarkGrey, Placement::At({0, 1.8f, frontZ + 0.05f}));
  b.Box({w - 0.2f, 0.2f, cabLength - 0.4f}, Shade(cab, 0.75f), Placement::At({0, height + 0.1f, cz}));
  AddHeadlights(b, w / 2, frontZ, 1.5f, 0.7f);
  AddBumper(b, w + 0.1f, frontZ, 0.9f, p::kGrey);
}

}  // namespace

MeshPtr BuildBus(Color body, Color stripe) {
  ModelBuilder b("Bus");
  float w = kHeavyWidth, len = 16.0f, h = 5.0f;
  // Adding 0.7 to half the height puts the underside at y = 0.7 and the roof exactly at h, which
  // the roof parts below build on.
  b.Box({w, h - 0.7f, len}, body, Placement::At({0, 0.7f + (h - 0.7f) / 2, 0}));
  // Window band on both sides and the windscreen; a roof stripe keeps it readable from above.
  b.Box({w + 0.04f, 1.3f, len - 3.0f}, p::kGlass, Placement::At({0, 3.6f, -0.5f}));
  b.Box({w - 0.5f, 1.8f, 0.1f}, p::kGlass, Placement::At({0, 3.4f, len / 2 + 0.05f}));
  b.Box({w + 0.04f, 0.4f, len - 0.4f}, stripe, Placement::At({0, 2.0f, 0}));
  b.Box({w - 0.6f, 0.3f, len - 3.0f}, stripe, Placement::At({0, h + 0.15f, 0}));
  // The roof unit is 0.5 tall on a roof at 5.0, so it rises 0.2 above the 0.3 thick stripe it
  // stands in.
  b.Box({w - 1.4f, 0.5f, 2.0f}, p::kGrey, Placement::At({0, h + 0.25f, -5.0f}));
  AddHeavyAxle(b, len / 2 - 2.6f);
  AddHeavyAxle(b, -len / 2 + 3.0f);
  AddLights(b, w / 2, len / 2, -len / 2, 1.4f, 0.7f);
  AddBumper(b, w + 0.1f, len / 2, 0.8f, p::kDarkGrey);
  AddBumper(b, w + 0.1f, -len / 2, 0.8f, p::kDarkGrey);
  return b.Build();
}

MeshPtr BuildSchoolBus() {
  ModelBuilder b("SchoolBus");
  float w = kHeavyWidth;
  Color yellow = p::kYellow;
  // A bonnet in front of the passenger box, like the classic yellow school bus.
  b.Box({w, 3.9f, 12.8f}, yellow, Placement::At({0, 0.7f + 1.95f, -1.6f}));
  // The passenger box ends at -1.6 + 6.4 = 4.8 and the bonnet starts at 6.1 - 1.3 = 4.8, so the
  // two butt together. The bonnet's top at 2.1 stays below the windscreen, which begins at 2.7.
  b.Wedge({w - 0.6f, 1.4f, 2.6f}, 0.5f, 0.0f, yellow, Placement::At({0, 1.4f, 6.1f}));
  b.Box({w + 0.04f, 1.1f, 10.8f}, p::kGlass, Placement::At({0, 3.5f, -2.0f}));
  b.Box({w - 0.5f, 1.4f, 0.1f}, p::kGlass, Placement::At({0, 3.4f, 4.85f}));
  for (float y : {1.6f, 2.5f}) b.Box({w + 0.04f, 0.15f, 12.6f}, p::kBlack, Placement::At({0, y, -1.6f}));
  b.Box({1.8f, 0.5f, 0.1f}, p::kDarkGrey, Placement::At({0, 1.3f, 7.45f}));
  AddHeavyAxle(b, 5.2f);
  AddHeavyAxle(b, -5.6f);
  AddLights(b, w / 2 - 0.3f, 7.4f, -8.0f, 1.2f, 0.6f);
  AddBumper(b, w - 0.2f, 7.4f, 0.7f, p::kBlack);
  AddBumper(b, w + 0.1f, -8.0f, 0.8f, p::kBlack);
  return b.Build();
}

MeshPtr BuildTruckTractor(Color cab) {
  ModelBuilder b("TruckTractor");
  float front = 5.6f;
  AddCab(b, cab, front, 6.0f, 5.2f);
  // The chassis runs back under the trailer's nose; the fifth wheel is the dark plate on it.
  b.Box({kHeavyWidth - 1.4f, 0.6f, 13.4f}, p::kDarkGrey, Placement::At({0, 1.0f, front - 6.7f}));
  // The plate's top is at 1.5, just under the box trailer's floor at 1.6. It covers z = -6.5 to
  // -4.5, so the trailer's front at -5 comes to rest over it.
  b.Box({2.0f, 0.2f, 2.0f}, p::kBlack, Placement::At({0, 1.4f, -5.5f}));
  b.Cylinder(0.5f, 0.5f, 2.4f, 8, p::kRim, Placement::At({kHeavyWidth / 2 - 0.4f, 1.1f, -1.4f}, {90, 0, 0})).MirrorX();
  b.Cylinder(0.18f, 0.18f, 2.6f, 6, p::kRim, Placement::At({kHeavyWidth / 2 - 0.3f, 5.4f, -0.6f})).MirrorX();
  AddHeavyAxle(b, front - 1.8f);
  // The rear axles are 2.3 apart and the wheels 2.2 across, which leaves 0.1 between the tyres.
  AddHeavyAxle(b, -4.6f);
  AddHeavyAxle(b, -6.9f);
  // Only tail lights are added here, as AddCab has already placed the headlights. They sit at 5.6
  // - 13.4 = -7.8, the chassis's rear end.
  AddTailLights(b, kHeavyWidth / 2 - 0.7f, front - 13.4f, 1.0f, 0.5f);
  return b.Build();
}

MeshPtr BuildBoxTrailer(Color box, Color stripe) {
  ModelBuilder b("BoxTrailer");
  float len = kTrailerFront - kTrailerBack, mid = (kTrailerFront + kTrailerBack) / 2;
  b.Box({kHeavyWidth, 4.2f, len}, box, Placement::At({0, 1.6f + 2.1f, mid}));
  b.Box({kHeavyWidth + 0.04f, 0.8f, len - 2.0f}, stripe, Placement::At({0, 3.4f, mid}));
  b.Box({kHeavyWidth - 0.6f, 0.1f, len - 1.0f}, Shade(box, 0.85f), Placement::At({0, 5.85f, mid}));
  // Shorter than the box and shifted back: it ends at z = 17, or -8 in the tractor's space, just
  // behind the tractor's chassis end at -7.8. Lengthening it forward would run it into the
  // chassis.
  b.Box({kHeavyWidth - 1.4f, 0.5f, len - 4.0f}, p::kDarkGrey, Placement::At({0, 1.35f, mid - 1.0f}));
  AddHeavyAxle(b, kTrailerBack + 2.0f);
  AddHeavyAxle(b, kTrailerBack + 4.4f);
  // Only tail lights: the front is hidden against the tractor.
  AddTailLights(b, kHeavyWidth / 2, kTrailerBack, 1.6f, 0.7f);
  return b.Build();
}

MeshPtr BuildTankerTrailer(Color tank) {
  ModelBuilder b("TankerTrailer");
  float len = kTrailerFront - kTrailerBack, mid = (kTrailerFront + kTrailerBack) / 2;
  // The quarter turn about x lays the cylinder along z. With radius 2.1 around y = 3.7 it fills
  // 1.6 to 5.8, the same heights as the box trailer.
  b.Cylinder(2.1f, 2.1f, len - 1.0f, 10, tank, Placement::At({0, 3.7f, mid}, {90, 0, 0}));
  b.Box({0.8f, 0.3f, len - 3.0f}, p::kGrey, Placement::At({0, 5.85f, mid}));
  b.Box({kHeavyWidth - 1.0f, 0.6f, len}, p::kDarkGrey, Placement::At({0, 1.5f, mid}));
  for (float z : {mid - 8.0f, mid, mid + 8.0f}) {
    b.Box({kHeavyWidth + 0.1f, 0.5f, 0.5f}, p::kYellow, Placement::At({0, 3.0f, z}));
  }
  AddHeavyAxle(b, kTrailerBack + 2.0f);
  AddHeavyAxle(b, kTrailerBack + 4.4f);
  AddTailLights(b, kHeavyWidth / 2, kTrailerBack, 1.6f, 0.7f);
  return b.Build();
}

MeshPtr BuildLorry(Color cab, Color box) {
  ModelBuilder b("Lorry");
  float front = 7.0f;
  AddCab(b, cab, front, 4.2f, 5.0f);
  b.Box({kHeavyWidth, 4.6f, 10.0f}, box, Placement::At({0, 1.4f + 2.3f, -2.6f}));
  // Cab and box are 0.4 apart, from z = 2.4 to 2.8, and this chassis from -7 to 7 joins them
  // visually.
  b.Box({kHeavyWidth - 1.2f, 0.6f, 14.0f}, p::kDarkGrey, Placement::At({0, 1.0f, 0}));
  b.Box({kHeavyWidth + 0.04f, 0.8f, 8.0f}, cab, Placement::At({0, 3.6f, -2.6f}));
  AddHeavyAxle(b, front - 1.6f);
  AddHeavyAxle(b, -4.6f);
  AddHeavyAxle(b, -6.3f);
  AddTailLights(b, kHeavyWidth / 2, -7.6f, 1.6f, 0.7f);
  return b.Build();
}

MeshPtr BuildTank(Color hull, Color dark) {
  ModelBuilder b("Tank");
  float w = 5.0f, len = 9.0f;
  // Tracks with road wheels, a sloped hull, a turret and a long gun pointing forward.
  b.Wedge({1.2f, 1.6f, len}, 0.8f, 0.8f, p::kTyre, Placement::At({w / 2 - 0.6f, 0.8f, 0})).MirrorX();
  for (int i = 0; i < 5; ++i) {
    float z = -3.2f + 1.6f * i;
    // The wheels are 1.3 wide against 1.2 for the track, so they show 0.05 on each side instead of
    // vanishing inside it.
    b.Cylinder(0.55f, 0.55f, 1.3f, 8, p::kDarkGrey, Placement::At({w / 2 - 0.6f, 0.6f, z}, {0, 0, 90})).MirrorX();
  }
  b.Box({w + 0.2f, 0.2f, len - 0.6f}, dark, Placement::At({0, 1.7f, 0}));
  b.Wedge({w - 2.2f, 1.2f, len - 0.4f}, 1.2f, 0.5f, hull, Placement::At({0, 1.9f, 0}));
  // Rests on the hull: the hull's top is 1.9 + 0.6 = 2.5 and the turret's base is 3.05 - 0.55 =
  // 2.5.
  b.Wedge({3.2f, 1.1f, 3.8f}, 0.6f, 0.2f, hull, Placement::At({0, 3.05f, -0.6f}));
  b.Box({1.0f, 0.4f, 1.0f}, dark, Placement::At({-0.7f, 3.8f, -1.2f}));
  // The barrel starts at z = 1.1, inside the turret whose front base is at 1.3, so it looks
  // attached. The muzzle piece carries it on to 6.3.
  b.Cylinder(0.28f, 0.28f, 5.0f, 8, dark, Placement::At({0, 3.1f, 3.6f}, {90, 0, 0}));
  b.Cylinder(0.4f, 0.4f, 0.6f, 8, dark, Placement::At({0, 3.1f, 6.0f}, {90, 0, 0}));
  b.Box({0.5f, 0.3f, 0.12f}, p::kHeadlight, Placement::At({1.1f, 2.1f, len / 2 - 0.2f})).MirrorX();
  b.Box({0.5f, 0.3f, 0.12f}, p::kTailLight, Placement::At({1.1f, 2.1f, -len / 2 + 0.2f})).MirrorX();
  return b.Build();
}

}  // namespace brontor
