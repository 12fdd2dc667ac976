#include "game/scene/models/vehicle_parts.h"

#include <cmath>

namespace brontor {

namespace {

constexpr int kWheelSides = 8;
// Lights stand this far proud of the face they sit on so they never fight it for depth.
constexpr float kLightDepth = 0.12f;

}  // namespace

float BodyTop(const CarShape& s) { return s.clearance + s.bodyHeight; }
float RoofTop(const CarShape& s) { return BodyTop(s) + s.cabinHeight + 0.15f; }

void AddCarBody(ModelBuilder& b, const CarShape& s) {
  float bodyY = s.clearance + s.bodyHeight / 2;
  b.Wedge({s.width, s.bodyHeight, s.length}, s.bonnetSlope, 0.1f, s.body, Placement::At({0, bodyY, 0}));
  float cabinY = BodyTop(s) + s.cabinHeight / 2;
  b.Wedge({s.width - 0.3f, s.cabinHeight, s.cabinLength}, s.windscreenSlope, s.rearSlope, palette::kGlass,
          Placement::At({0, cabinY, s.cabinZ}));
  // The roof panel sits on the glass, so the windows read as a band all round.
  float roofLength = s.cabinLength - s.windscreenSlope - s.rearSlope + 0.2f;
  float roofZ = s.cabinZ + (s.rearSlope - s.windscreenSlope) / 2;
  b.Box({s.width - 0.2f, 0.2f, roofLength}, s.roof, Placement::At({0, BodyTop(s) + s.cabinHeight + 0.05f, roofZ}));
  // Pillars between windscreen and side windows keep the cabin from looking hollow.
  b.Box({0.2f, s.cabinHeight, 0.4f}, s.roof, Placement::At({s.width / 2 - 0.2f, cabinY, s.cabinZ})).MirrorX();
  float halfTrack = s.width / 2 - s.wheelWidth / 2 + 0.05f;
  AddAxle(b, s.length / 2 - s.axleInset, halfTrack, s.wheelRadius, s.wheelWidth);
  AddAxle(b, -s.length / 2 + s.axleInset, halfTrack, s.wheelRadius, s.wheelWidth);
  AddLights(b, s.width / 2, s.length / 2, -s.length / 2, bodyY + 0.1f);
  AddBumper(b, s.width + 0.1f, s.length / 2, s.clearance + 0.15f, palette::kDarkGrey);
  AddBumper(b, s.width + 0.1f, -s.length / 2, s.clearance + 0.15f, palette::kDarkGrey);
}

void AddAxle(ModelBuilder& b, float z, float halfTrack, float radius, float width) {
  Vec3 roll{0, 0, 90};
  // The wheel's flat bottom face, not its corner radius, rests on the road.
  float hubY = radius * std::cos(kPi / kWheelSides);
  b.Cylinder(radius, radius, width, kWheelSides, palette::kTyre, Placement::At({halfTrack, hubY, z}, roll)).MirrorX();
  b.Cylinder(radius * 0.5f, radius * 0.5f, width + 0.1f, kWheelSides, palette::kRim,
             Placement::At({halfTrack, hubY, z}, roll))
      .MirrorX();
}

void AddHeadlights(ModelBuilder& b, float halfWidth, float frontZ, float y, float size) {
  float x = halfWidth - size / 2 - 0.2f;
  b.Box({size, size * 0.6f, kLightDepth}, palette::kHeadlight, Placement::At({x, y, frontZ + kLightDepth / 2}))
      .MirrorX();
}

void AddTailLights(ModelBuilder& b, float halfWidth, float backZ, float y, float size) {
  float x = halfWidth - size / 2 - 0.2f;
  b.Box({size, size * 0.6f, kLightDepth}, palette::kTailLight, Placement::At({x, y, backZ - kLightDepth / 2}))
      .MirrorX();
}

void AddLights(ModelBuilder& b, float halfWidth, float frontZ, float backZ, float y, float size) {
  AddHeadlights(b, halfWidth, frontZ, y, size);
  AddTailLights(b, halfWidth, backZ, y, size);
}

void AddBumper(ModelBuilder& b, float width, float z, float y, Color color) {
  float dir = z >= 0 ? 1.0f : -1.0f;
  b.Box({width, 0.35f, 0.3f}, color, Placement::At({0, y, z + dir * 0.1f}));
}

}  // namespace brontor
