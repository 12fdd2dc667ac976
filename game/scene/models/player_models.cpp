#include "game/scene/models/player_models.h"

#include "game/scene/models/car_models.h"
#include "game/scene/models/heavy_models.h"
#include "game/scene/models/vehicle_parts.h"

namespace brontor {

namespace p = palette;

namespace {

// The starter: a friendly white hatch with a blue racing number panel.
MeshPtr BuildStarter() {
  ModelBuilder b("PlayerCar0");
  CarShape s;
  s.length = 6.6f;
  s.cabinLength = 3.8f;
  s.cabinZ = -0.7f;
  s.rearSlope = 0.4f;
  // A white roof, the face the chase camera sees most of, stands out from the road under any sky.
  s.body = s.roof = p::kWhite;
  AddCarBody(b, s);
  b.Box({0.7f, 0.05f, s.length - 0.3f}, p::kBlue, Placement::At({0, BodyTop(s) + 0.02f, 0}));
  b.Box({s.width + 0.04f, 0.7f, 1.2f}, p::kBlue, Placement::At({0, BodyTop(s) - 0.5f, -0.6f}));
  return b.Build();
}

MeshPtr BuildSupercar() {
  ModelBuilder b("PlayerCar3");
  CarShape s;
  s.width = 3.9f;
  s.length = 7.8f;
  s.clearance = 0.3f;
  s.bodyHeight = 0.9f;
  s.cabinLength = 3.4f;
  s.cabinZ = -0.6f;
  s.cabinHeight = 0.75f;
  s.windscreenSlope = 1.6f;
  s.rearSlope = 1.2f;
  s.bonnetSlope = 1.2f;
  s.wheelRadius = 0.7f;
  s.body = s.roof = p::kGreen;
  AddCarBody(b, s);
  // Side intakes and a wide rear wing on two struts.
  b.Box({s.width + 0.04f, 0.4f, 1.2f}, p::kBlack, Placement::At({0, 0.85f, -1.6f}));
  b.Box({s.width, 0.2f, 0.8f}, p::kBlack, Placement::At({0, BodyTop(s) + 0.7f, -s.length / 2 + 0.5f}));
  b.Box({0.2f, 0.7f, 0.3f}, p::kBlack, Placement::At({1.2f, BodyTop(s) + 0.3f, -s.length / 2 + 0.5f})).MirrorX();
  return b.Build();
}

MeshPtr BuildPrototype() {
  ModelBuilder b("PlayerCar4");
  Color body = p::kViolet;
  // A closed-cockpit racer: long low body, bubble canopy, shark fin and huge rear wing.
  b.Wedge({3.8f, 0.9f, 8.4f}, 2.2f, 0.2f, body, Placement::At({0, 0.75f, 0}));
  b.Box({3.2f, 0.6f, 3.0f}, body, Placement::At({0, 1.45f, -2.2f}));
  b.Wedge({2.0f, 0.8f, 3.2f}, 1.4f, 1.0f, p::kGlass, Placement::At({0, 1.6f, 0.2f}));
  b.Wedge({0.2f, 1.2f, 3.0f}, 2.4f, 0.0f, p::kSkyBlue, Placement::At({0, 2.2f, -2.4f}));
  b.Box({4.0f, 0.2f, 1.0f}, p::kSkyBlue, Placement::At({0, 2.4f, -3.7f}));
  b.Box({0.2f, 1.0f, 1.0f}, p::kBlack, Placement::At({1.9f, 1.9f, -3.7f})).MirrorX();
  b.Box({3.8f, 0.15f, 0.9f}, p::kSkyBlue, Placement::At({0, 0.3f, 3.9f}));
  AddAxle(b, 2.6f, 1.55f, 0.72f, 0.8f);
  AddAxle(b, -2.6f, 1.5f, 0.78f, 0.9f);
  AddLights(b, 1.9f, 4.2f, -4.2f, 0.75f, 0.5f);
  return b.Build();
}

}  // namespace

MeshPtr BuildPlayerCar(int car) {
  switch (car) {
    case 0: return BuildStarter();
    case 1: return BuildSportsCar(p::kRed, p::kWhite);
    case 2: return BuildMuscleCar(p::kYellow, p::kBlack);
    case 3: return BuildSupercar();
    case 4: return BuildPrototype();
    case 5: return BuildBus(p::kOrange, p::kWhite);
    case 6: return BuildLorry(p::kRed, p::kWhite);
    case 7: return BuildTank(p::kOlive, Shade(p::kOlive, 0.7f));
    default: return nullptr;
  }
}

}  // namespace brontor
