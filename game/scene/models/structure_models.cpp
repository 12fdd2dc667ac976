#include "game/scene/models/structure_models.h"

#include "platform/modeling/model_builder.h"
#include "platform/modeling/palette.h"

namespace brontor {

namespace p = palette;

namespace {
constexpr Color kConcrete = Color::FromRgb8(178, 176, 170);
constexpr Color kSignGreen = Color::FromRgb8(30, 122, 70);
// Piers and posts stand clear of the widest road and its kerbs.
constexpr float kClearHalfWidth = 24.0f;
// Whatever spans the road passes above the chase camera, which rides up to 18 over the road
// (the tallest car's camera), so it never flies through a deck or a board.
constexpr float kOverheadClearance = 20.0f;
}  // namespace

MeshPtr BuildOverpass() {
  ModelBuilder b("Overpass");
  constexpr float kDeckHeight = kOverheadClearance, kDeckDepth = 1.6f, kDeckWidth = 12.0f, kHalfSpan = 60.0f;
  for (float x : {-kClearHalfWidth - 3.0f, kClearHalfWidth + 3.0f}) {
    b.Box({3.0f, kDeckHeight, 8.0f}, kConcrete, Placement::At({x, kDeckHeight / 2, 0}));
    b.Box({4.0f, 0.8f, 9.0f}, Shade(kConcrete, 0.8f), Placement::At({x, kDeckHeight - 0.4f, 0}));
  }
  b.Box({2 * kHalfSpan, kDeckDepth, kDeckWidth}, kConcrete, Placement::At({0, kDeckHeight + kDeckDepth / 2, 0}));
  // A darker band along the deck's face reads as its shadowed edge from the road.
  b.Box({2 * kHalfSpan, 0.5f, kDeckWidth + 0.2f}, Shade(kConcrete, 0.65f), Placement::At({0, kDeckHeight + 0.25f, 0}));
  for (float z : {-kDeckWidth / 2 + 0.3f, kDeckWidth / 2 - 0.3f}) {
    b.Box({2 * kHalfSpan, 0.3f, 0.3f}, p::kRed, Placement::At({0, kDeckHeight + kDeckDepth + 1.0f, z}));
    for (float x = -kHalfSpan + 2; x < kHalfSpan; x += 6)
      b.Box({0.3f, 1.0f, 0.3f}, p::kDarkGrey, Placement::At({x, kDeckHeight + kDeckDepth + 0.5f, z}));
  }
  return b.Build();
}

MeshPtr BuildSignGantry() {
  ModelBuilder b("SignGantry");
  // The boards hang below the top beam; their lower edge clears the camera.
  constexpr float kHeight = kOverheadClearance + 1.2f;
  for (float x : {-kClearHalfWidth, kClearHalfWidth}) {
    b.Box({0.7f, kHeight, 0.7f}, p::kGrey, Placement::At({x, kHeight / 2, 0}));
    b.Box({1.4f, 0.5f, 1.4f}, p::kDarkGrey, Placement::At({x, 0.25f, 0}));
  }
  b.Box({2 * kClearHalfWidth, 0.6f, 0.6f}, p::kGrey, Placement::At({0, kHeight, 0}));
  b.Box({2 * kClearHalfWidth, 0.4f, 0.4f}, p::kGrey, Placement::At({0, kHeight - 1.6f, 0}));
  for (float x : {-9.0f, 9.0f}) {
    b.Box({14.0f, 5.0f, 0.3f}, p::kWhite, Placement::At({x, kHeight + 1.2f, -0.5f}));
    b.Box({13.4f, 4.4f, 0.1f}, kSignGreen, Placement::At({x, kHeight + 1.2f, -0.7f}));
    // White "text" bars and an arrow block.
    b.Box({7.0f, 0.7f, 0.05f}, p::kWhite, Placement::At({x - 1.5f, kHeight + 2.3f, -0.78f}));
    b.Box({5.0f, 0.7f, 0.05f}, p::kWhite, Placement::At({x - 2.5f, kHeight + 1.0f, -0.78f}));
    b.Box({1.0f, 2.6f, 0.05f}, p::kWhite, Placement::At({x + 4.6f, kHeight + 0.9f, -0.78f}));
    b.Pyramid({2.4f, 0.05f, 1.4f}, p::kWhite, Placement::At({x + 4.6f, kHeight + 2.2f, -0.78f}, {-90, 0, 0}));
  }
  return b.Build();
}

MeshPtr BuildTrafficLight() {
  ModelBuilder b("TrafficLight");
  b.Box({0.5f, 6.0f, 0.5f}, p::kDarkGrey, Placement::At({0, 3.0f, 0}));
  b.Box({1.2f, 3.0f, 1.0f}, p::kBlack, Placement::At({0, 7.2f, 0}));
  const Color lamps[] = {p::kRed, p::kYellow, p::kGreen};
  for (int i = 0; i < 3; ++i)
    b.Box({0.7f, 0.7f, 0.2f}, lamps[i], Placement::At({0, 8.2f - 0.95f * static_cast<float>(i), -0.55f}));
  return b.Build();
}

MeshPtr BuildSpeedSign() {
  ModelBuilder b("SpeedSign");
  b.Box({0.3f, 3.4f, 0.3f}, p::kGrey, Placement::At({0, 1.7f, 0}));
  b.Cylinder(1.3f, 1.3f, 0.2f, 12, p::kRed, Placement::At({0, 4.2f, -0.2f}, {-90, 0, 0}));
  b.Cylinder(1.0f, 1.0f, 0.2f, 12, p::kWhite, Placement::At({0, 4.2f, -0.3f}, {-90, 0, 0}));
  b.Box({0.25f, 1.0f, 0.05f}, p::kBlack, Placement::At({-0.3f, 4.2f, -0.42f}));
  b.Box({0.25f, 1.0f, 0.05f}, p::kBlack, Placement::At({0.3f, 4.2f, -0.42f}));
  return b.Build();
}

MeshPtr BuildChevronSign() {
  ModelBuilder b("ChevronSign");
  b.Box({0.3f, 2.4f, 0.3f}, p::kGrey, Placement::At({-1.0f, 1.2f, 0})).MirrorX();
  b.Box({3.4f, 1.6f, 0.2f}, p::kYellow, Placement::At({0, 3.0f, -0.2f}));
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    b.Box({0.35f, 0.7f, 0.05f}, p::kBlack, Placement::At({x - 0.12f, 3.25f, -0.33f}, {0, 0, -35}));
    b.Box({0.35f, 0.7f, 0.05f}, p::kBlack, Placement::At({x - 0.12f, 2.75f, -0.33f}, {0, 0, 35}));
  }
  return b.Build();
}

MeshPtr BuildWindmill() {
  ModelBuilder b("Windmill");
  for (float x : {-1.2f, 1.2f})
    for (float z : {-1.2f, 1.2f}) b.Box({0.3f, 12.0f, 0.3f}, p::kGrey, Placement::At({x * 0.7f, 6.0f, z * 0.7f}, {z * 4, 0, -x * 4}));
  b.Box({1.4f, 1.2f, 1.6f}, p::kRed, Placement::At({0, 12.4f, 0}));
  // Six blades around the hub, each standing out from it along its own turn.
  for (int i = 0; i < 6; ++i) {
    Quat turn = Quat::Euler(0, 0, 60.0f * static_cast<float>(i));
    b.Box({0.5f, 3.6f, 0.1f}, p::kWhite, {Vec3{0, 12.4f, -0.9f} + turn * Vec3{0, 1.9f, 0}, turn, Vec3::One()});
  }
  b.Box({2.0f, 0.8f, 0.3f}, p::kWhite, Placement::At({0, 12.4f, 1.4f}));
  return b.Build();
}

}  // namespace brontor
