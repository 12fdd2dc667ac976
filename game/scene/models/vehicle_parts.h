#pragma once

#include "platform/modeling/model_builder.h"
#include "platform/modeling/palette.h"

namespace brontor {

// Shape of an ordinary car body: a lower body, a glass cabin with a roof on top, four wheels.
struct CarShape {
  float width = 3.6f;
  float length = 7.0f;
  float bodyHeight = 1.1f;
  float clearance = 0.45f;
  float cabinLength = 3.4f;
  float cabinHeight = 1.1f;
  float cabinZ = -0.4f;       // centre of the cabin along the car
  float windscreenSlope = 1.0f;
  float rearSlope = 0.6f;
  float bonnetSlope = 0.3f;   // how far the bonnet's top edge is pulled back
  float wheelRadius = 0.75f;
  float wheelWidth = 0.7f;
  float axleInset = 1.5f;     // wheel centre distance from each end
  Color body = palette::kRed;
  Color roof = palette::kRed;
};

// Top of the lower body, where cabins, lights and roof gear sit.
float BodyTop(const CarShape& s);
float RoofTop(const CarShape& s);

void AddCarBody(ModelBuilder& b, const CarShape& s);
// A pair of wheels per axle at z, outer faces flush with the body's sides.
void AddAxle(ModelBuilder& b, float z, float halfTrack, float radius, float width);
// Headlights on the front face (+z) and tail lights on the back face.
void AddLights(ModelBuilder& b, float halfWidth, float frontZ, float backZ, float y, float size = 0.6f);
void AddHeadlights(ModelBuilder& b, float halfWidth, float frontZ, float y, float size);
void AddTailLights(ModelBuilder& b, float halfWidth, float backZ, float y, float size);
// A flat bumper across the whole front or back.
void AddBumper(ModelBuilder& b, float width, float z, float y, Color color);

}  // namespace brontor
