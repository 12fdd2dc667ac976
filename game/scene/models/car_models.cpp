/*
 * Assembles low-poly meshes of road cars from boxes, wedges and cylinders. Most builders fill in a
 * CarShape, let AddCarBody put the common body into the ModelBuilder, then layer on the details
 * that set the car apart before Build returns the mesh. The shape has to be complete before
 * AddCarBody runs, because the later parts read the same s, BodyTop and RoofTop and would drift
 * off the body if a field changed in between. The builders share no state, so each call makes a
 * new mesh; FindModel does the caching.
 */
#include "game/scene/models/car_models.h"

#include "game/scene/models/vehicle_parts.h"

namespace brontor {

namespace p = palette;

// Sets only the fields that differ from CarShape's defaults, so width, clearance and wheel size
// come from there. The chained assignment gives roof and body one colour.
MeshPtr BuildCompact(Color body) {
  ModelBuilder b("Compact");
  CarShape s;
  s.length = 6.2f;
  s.cabinLength = 3.6f;
  s.cabinZ = -0.5f;
  s.cabinHeight = 1.15f;
  s.body = s.roof = body;
  AddCarBody(b, s);
  return b.Build();
}

MeshPtr BuildHatchBack(Color body) {
  ModelBuilder b("HatchBack");
  CarShape s;
  s.length = 6.8f;
  s.cabinLength = 4.4f;
  s.cabinZ = -1.1f;
  s.rearSlope = 0.3f;
  s.windscreenSlope = 1.3f;
  s.body = s.roof = body;
  AddCarBody(b, s);
  // A small roof spoiler over the steep tailgate.
  b.Box({s.width - 0.4f, 0.2f, 0.6f}, Shade(body, 0.7f), Placement::At({0, RoofTop(s) - 0.05f, -3.2f}));
  return b.Build();
}

MeshPtr BuildJeep(Color body) {
  ModelBuilder b("Jeep");
  CarShape s;
  s.width = 3.8f;
  s.length = 7.0f;
  s.clearance = 0.8f;
  s.bodyHeight = 1.3f;
  s.cabinLength = 4.4f;
  s.cabinZ = -1.0f;
  s.cabinHeight = 1.3f;
  s.windscreenSlope = 0.4f;
  s.rearSlope = 0.0f;
  s.bonnetSlope = 0.0f;
  s.wheelRadius = 0.95f;
  s.wheelWidth = 0.9f;
  s.body = s.roof = body;
  AddCarBody(b, s);
  // Spare wheel on the tailgate, roof rack and a bull bar: reads as off-road from above.
  b.Cylinder(0.8f, 0.8f, 0.5f, 8, p::kTyre, Placement::At({0, 2.0f, -3.75f}, {90, 0, 0}));
  b.Box({s.width - 0.6f, 0.25f, 2.6f}, p::kDarkGrey, Placement::At({0, RoofTop(s) + 0.1f, -1.2f}));
  // The nose is at 7.0 / 2 = 3.5, so a bar 0.3 deep centred on 3.75 runs from 3.6 to 3.9, just
  // clear of it. These z values are literals: a new s.length means moving the bar, its posts and
  // the spare wheel by hand.
  b.Box({s.width - 0.4f, 0.3f, 0.3f}, p::kDarkGrey, Placement::At({0, 1.4f, 3.75f}));
  b.Box({0.3f, 1.2f, 0.3f}, p::kDarkGrey, Placement::At({1.0f, 1.3f, 3.75f})).MirrorX();
  return b.Build();
}

MeshPtr BuildPolice() {
  ModelBuilder b("Police");
  CarShape s;
  s.length = 7.2f;
  s.body = p::kWhite;
  s.roof = p::kWhite;
  AddCarBody(b, s);
  // Dark doors and bonnet stripe, and the light bar: red left, blue right.
  b.Box({s.width + 0.04f, 0.6f, 2.8f}, p::kBlack, Placement::At({0, BodyTop(s) - 0.45f, -0.4f}));
  // Each lamp is 1.2 wide and centred 0.6 off the middle, so the two meet at x = 0.
  b.Box({1.2f, 0.35f, 0.6f}, p::kRed, Placement::At({-0.6f, RoofTop(s) + 0.12f, -0.4f}));
  b.Box({1.2f, 0.35f, 0.6f}, p::kBlue, Placement::At({0.6f, RoofTop(s) + 0.12f, -0.4f}));
  return b.Build();
}

MeshPtr BuildTaxi() {
  ModelBuilder b("Taxi");
  CarShape s;
  s.length = 7.2f;
  s.body = s.roof = p::kYellow;
  AddCarBody(b, s);
  // Chequered band along the sides and the roof sign.
  for (int i = 0; i < 6; ++i) {
    Color c = i % 2 ? p::kBlack : p::kWhite;
    // Blocks 0.6 long at a 0.6 step join into one band from z = -1.8 to 1.8. Each box runs right
    // through the car and stands out 0.02 per side, which colours both flanks at once and keeps
    // its faces off the body's plane.
    b.Box({s.width + 0.04f, 0.3f, 0.6f}, c, Placement::At({0, BodyTop(s) - 0.3f, -1.5f + 0.6f * i}));
  }
  b.Wedge({1.6f, 0.5f, 0.7f}, 0.15f, 0.15f, p::kWhite, Placement::At({0, RoofTop(s) + 0.2f, -0.4f}));
  return b.Build();
}

MeshPtr BuildLimousine() {
  ModelBuilder b("Limousine");
  CarShape s;
  s.width = 3.7f;
  s.length = 11.0f;
  s.cabinLength = 7.4f;
  s.cabinZ = -0.6f;
  s.cabinHeight = 1.0f;
  s.body = s.roof = p::kBlack;
  AddCarBody(b, s);
  // An extra axle under the stretched middle and chrome trim.
  AddAxle(b, 0.0f, s.width / 2 - s.wheelWidth / 2 + 0.05f, s.wheelRadius, s.wheelWidth);
  b.Box({s.width + 0.04f, 0.12f, s.length - 1.0f}, p::kRim, Placement::At({0, s.clearance + 0.6f, 0}));
  // The nose is at 11.0 / 2 = 5.5; the bar is 0.2 deep and centred 0.05 ahead of it, so it sinks
  // 0.05 into the body and shows 0.15.
  b.Box({1.6f, 0.3f, 0.2f}, p::kRim, Placement::At({0, BodyTop(s) - 0.3f, s.length / 2 + 0.05f}));
  return b.Build();
}

MeshPtr BuildCollector() {
  ModelBuilder b("Collector");
  // A fifties cruiser: two-tone, long bonnet, tail fins, white-wall wheels.
  CarShape s;
  s.width = 3.8f;
  s.length = 8.4f;
  s.bodyHeight = 1.0f;
  s.cabinLength = 3.2f;
  s.cabinZ = -0.8f;
  s.cabinHeight = 1.0f;
  s.windscreenSlope = 0.7f;
  s.rearSlope = 0.7f;
  s.bonnetSlope = 0.5f;
  s.body = Color::FromRgb8(70, 200, 190);
  s.roof = Color::FromRgb8(250, 236, 200);
  AddCarBody(b, s);
  b.Box({s.width + 0.04f, 0.3f, s.length - 0.8f}, s.roof, Placement::At({0, s.clearance + 0.35f, 0}));
  // The fin is 0.6 high and centred 0.3 above BodyTop, so its base rests on the body. Its outer
  // face is at 1.7 + 0.175 = 1.875, just inside the car's side at 1.9.
  b.Wedge({0.35f, 0.6f, 1.8f}, 1.5f, 0.0f, s.body, Placement::At({s.width / 2 - 0.2f, BodyTop(s) + 0.3f, -3.2f}))
      .MirrorX();
  b.Box({s.width - 0.6f, 0.3f, 0.3f}, p::kRim, Placement::At({0, s.clearance + 0.7f, s.length / 2 + 0.1f}));
  return b.Build();
}

// Works without CarShape or AddCarBody, since the wheels stand outside the bodywork. All positions
// are therefore literals that have to agree with each other, and only the wheel radius is shared
// between the axles.
MeshPtr BuildFormula(Color body) {
  ModelBuilder b("Formula");
  // Open-wheel racer: narrow nose, wide front and rear wings, big exposed wheels.
  float wheelR = 0.85f;
  b.Wedge({1.6f, 0.8f, 7.2f}, 2.6f, 0.0f, body, Placement::At({0, 0.7f, 0.2f}));
  b.Box({2.8f, 0.8f, 2.6f}, body, Placement::At({0, 0.75f, -1.2f}));
  b.Box({1.0f, 0.5f, 1.4f}, p::kBlack, Placement::At({0, 1.35f, 0.3f}));
  b.Cylinder(0.35f, 0.35f, 0.4f, 8, p::kWhite, Placement::At({0, 1.55f, 0.1f}));
  b.Wedge({1.2f, 0.8f, 2.2f}, 1.6f, 0.0f, body, Placement::At({0, 1.5f, -1.4f}));
  b.Box({3.6f, 0.2f, 0.8f}, Shade(body, 0.6f), Placement::At({0, 0.35f, 3.5f}));
  b.Box({3.4f, 0.25f, 0.9f}, Shade(body, 0.6f), Placement::At({0, 2.1f, -3.2f}));
  // The struts reach from y = 1.05 to 2.05 and end inside the rear wing, whose underside is at
  // 1.975, so no gap shows.
  b.Box({0.2f, 1.0f, 0.8f}, p::kBlack, Placement::At({1.3f, 1.55f, -3.2f})).MirrorX();
  // The front wheels are smaller, 0.85 * 0.85 = 0.72 in radius. Their inner faces are at 1.45 -
  // 0.35 = 1.1, which leaves 0.3 of air beside the nose, 0.8 to each side.
  AddAxle(b, 2.4f, 1.45f, wheelR * 0.85f, 0.7f);
  AddAxle(b, -2.2f, 1.4f, wheelR, 0.9f);
  AddLights(b, 0.8f, 3.9f, -3.7f, 0.5f, 0.4f);
  return b.Build();
}

// The closed sides come from one body-coloured box added after the glazed cabin. It runs from z =
// -3.7 to 0.5, so the glass ahead of 0.5 stays visible; moving its front edge changes how much
// window is left.
MeshPtr BuildVan(Color body) {
  ModelBuilder b("Van");
  CarShape s;
  s.width = 3.8f;
  s.length = 7.6f;
  s.bodyHeight = 1.4f;
  s.cabinLength = 6.4f;
  s.cabinZ = -0.5f;
  s.cabinHeight = 1.5f;
  s.windscreenSlope = 1.0f;
  s.rearSlope = 0.0f;
  s.body = s.roof = body;
  AddCarBody(b, s);
  // Panel sides over the glass: only the front windows show.
  b.Box({s.width - 0.26f, s.cabinHeight, 4.2f}, body, Placement::At({0, BodyTop(s) + s.cabinHeight / 2, -1.6f}));
  return b.Build();
}

MeshPtr BuildPickup(Color body) {
  ModelBuilder b("Pickup");
  CarShape s;
  s.width = 3.8f;
  s.length = 7.8f;
  s.clearance = 0.7f;
  s.cabinLength = 2.6f;
  s.cabinZ = 0.4f;
  s.rearSlope = 0.1f;
  s.wheelRadius = 0.9f;
  s.wheelWidth = 0.8f;
  s.body = s.roof = body;
  AddCarBody(b, s);
  // The open load bed: a dark floor inside raised side walls.
  float top = BodyTop(s);
  b.Box({s.width - 0.6f, 0.1f, 3.0f}, p::kDarkGrey, Placement::At({0, top + 0.02f, -2.2f}));
  // Inner wall faces are at 1.9 - 0.3 = 1.6, exactly half the floor's width of 3.2, so the bed
  // closes without a gap.
  b.Box({0.3f, 0.5f, 3.2f}, body, Placement::At({s.width / 2 - 0.15f, top + 0.25f, -2.2f})).MirrorX();
  b.Box({s.width, 0.5f, 0.3f}, body, Placement::At({0, top + 0.25f, -s.length / 2 + 0.15f}));
  return b.Build();
}

MeshPtr BuildSportsCar(Color body, Color stripe) {
  ModelBuilder b("SportsCar");
  CarShape s;
  s.width = 3.8f;
  s.length = 7.4f;
  s.clearance = 0.35f;
  s.bodyHeight = 0.9f;
  s.cabinLength = 3.2f;
  s.cabinZ = -0.9f;
  s.cabinHeight = 0.8f;
  s.windscreenSlope = 1.3f;
  s.rearSlope = 1.0f;
  s.bonnetSlope = 0.5f;
  s.wheelRadius = 0.7f;
  s.body = s.roof = body;
  AddCarBody(b, s);
  b.Box({0.8f, 0.05f, s.length - 0.4f}, stripe, Placement::At({0, BodyTop(s) + 0.02f, 0}));
  b.Box({s.width - 0.2f, 0.15f, 0.7f}, stripe, Placement::At({0, BodyTop(s) + 0.5f, -s.length / 2 + 0.4f}));
  // The struts end 0.45 above BodyTop while the wing starts at 0.425, so the parts overlap
  // slightly. Both use the same z expression and need to move together.
  b.Box({0.15f, 0.5f, 0.3f}, p::kBlack, Placement::At({1.2f, BodyTop(s) + 0.2f, -s.length / 2 + 0.4f})).MirrorX();
  return b.Build();
}

MeshPtr BuildMuscleCar(Color body, Color stripe) {
  ModelBuilder b("MuscleCar");
  CarShape s;
  s.width = 3.9f;
  s.length = 7.8f;
  s.bodyHeight = 1.1f;
  s.cabinLength = 3.0f;
  s.cabinZ = -1.0f;
  s.cabinHeight = 0.9f;
  s.windscreenSlope = 0.9f;
  s.rearSlope = 0.9f;
  s.bonnetSlope = 0.1f;
  s.wheelRadius = 0.85f;
  s.wheelWidth = 0.9f;
  s.body = s.roof = body;
  AddCarBody(b, s);
  // Twin racing stripes over bonnet, roof and boot, and a bonnet scoop.
  for (float x : {-0.45f, 0.45f}) {
    b.Box({0.4f, 0.05f, s.length - 0.3f}, stripe, Placement::At({x, BodyTop(s) + 0.02f, 0}));
    // The long stripe lies at BodyTop height and disappears inside the cabin, so the roof needs
    // its own piece at the same x to look continuous.
    b.Box({0.4f, 0.05f, 1.4f}, stripe, Placement::At({x, RoofTop(s) - 0.03f, -1.0f}));
  }
  b.Wedge({1.2f, 0.4f, 1.4f}, 0.6f, 0.0f, p::kBlack, Placement::At({0, BodyTop(s) + 0.2f, 1.8f}));
  return b.Build();
}

}  // namespace brontor
