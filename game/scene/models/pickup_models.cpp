#include "game/scene/models/pickup_models.h"

#include "platform/modeling/model_builder.h"
#include "platform/modeling/palette.h"

namespace brontor {

namespace p = palette;

namespace {

// A brilliant cut: a flat crown over a pointed pavilion, standing on its tip.
void AddGem(ModelBuilder& b, float radius, Color color, float tipY) {
  float pavilion = radius * 1.1f, crown = radius * 0.5f;
  b.Cylinder(0.0f, radius, pavilion, 8, color, Placement::At({0, tipY + pavilion / 2, 0}));
  b.Cylinder(radius, radius * 0.6f, crown, 8, Shade(color, 1.35f), Placement::At({0, tipY + pavilion + crown / 2, 0}));
}

}  // namespace

MeshPtr BuildFuelCan() {
  ModelBuilder b("FuelCan");
  // A red jerry can, big enough to spot from the chase camera.
  b.Box({1.8f, 2.2f, 0.9f}, p::kRed, Placement::At({0, 0, 0}));
  b.Box({1.9f, 0.2f, 1.0f}, Shade(p::kRed, 0.7f), Placement::At({0, 0.0f, 0}));
  b.Box({0.9f, 0.3f, 0.5f}, p::kDarkGrey, Placement::At({-0.25f, 1.25f, 0}));
  b.Box({0.2f, 0.5f, 0.5f}, p::kDarkGrey, Placement::At({-0.65f, 1.15f, 0}));
  b.Box({0.2f, 0.5f, 0.5f}, p::kDarkGrey, Placement::At({0.15f, 1.15f, 0}));
  b.Cylinder(0.22f, 0.22f, 0.5f, 6, p::kYellow, Placement::At({0.6f, 1.3f, 0}, {0, 0, -30}));
  b.Box({0.8f, 0.8f, 0.95f}, p::kWhite, Placement::At({0, -0.3f, 0}));
  return b.Build();
}

MeshPtr BuildNitroBottle() {
  ModelBuilder b("NitroBottle");
  b.Cylinder(0.6f, 0.6f, 2.2f, 10, p::kBlue, Placement::At({0, -0.1f, 0}));
  b.Cylinder(0.6f, 0.25f, 0.5f, 10, p::kBlue, Placement::At({0, 1.25f, 0}));
  b.Cylinder(0.3f, 0.3f, 0.4f, 8, p::kRim, Placement::At({0, 1.65f, 0}));
  b.Cylinder(0.62f, 0.62f, 0.5f, 10, p::kOrange, Placement::At({0, 0.1f, 0}));
  b.Cylinder(0.62f, 0.62f, 0.15f, 10, p::kYellow, Placement::At({0, -0.25f, 0}));
  b.Cylinder(0.5f, 0.2f, 0.5f, 8, p::kSkyBlue, Placement::At({0, -1.45f, 0}));
  return b.Build();
}

MeshPtr BuildCoin() {
  ModelBuilder b("Coin");
  // Stands on edge facing the road; its spin shows both faces.
  Color gold = Color::FromRgb8(255, 200, 40);
  b.Cylinder(1.1f, 1.1f, 0.3f, 12, gold, Placement::At({0, 1.3f, 0}, {90, 0, 0}));
  b.Cylinder(0.75f, 0.75f, 0.36f, 12, Shade(gold, 1.25f), Placement::At({0, 1.3f, 0}, {90, 0, 0}));
  b.Box({0.25f, 0.8f, 0.4f}, Shade(gold, 0.7f), Placement::At({0, 1.3f, 0}));
  return b.Build();
}

MeshPtr BuildDiamond() {
  ModelBuilder b("Diamond");
  AddGem(b, 0.9f, Color::FromRgb8(80, 220, 255), 0.2f);
  return b.Build();
}

MeshPtr BuildDiamondBig() {
  ModelBuilder b("DiamondBig");
  AddGem(b, 1.4f, Color::FromRgb8(240, 80, 200), 0.2f);
  return b.Build();
}

}  // namespace brontor
