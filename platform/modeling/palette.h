#pragma once

#include "platform/core/color.h"

namespace brontor {

// The game's small fixed palette: bright, saturated 8-bit colours that read well from a
// high camera on a phone screen.
namespace palette {

constexpr Color kWhite = Color::FromRgb8(240, 240, 236);
constexpr Color kBlack = Color::FromRgb8(28, 28, 34);
constexpr Color kGrey = Color::FromRgb8(140, 146, 152);
constexpr Color kDarkGrey = Color::FromRgb8(70, 74, 82);
constexpr Color kRed = Color::FromRgb8(218, 40, 44);
constexpr Color kOrange = Color::FromRgb8(244, 128, 28);
constexpr Color kYellow = Color::FromRgb8(250, 204, 30);
constexpr Color kGreen = Color::FromRgb8(56, 176, 72);
constexpr Color kDarkGreen = Color::FromRgb8(30, 110, 52);
constexpr Color kBlue = Color::FromRgb8(40, 104, 220);
constexpr Color kSkyBlue = Color::FromRgb8(90, 180, 240);
constexpr Color kViolet = Color::FromRgb8(140, 64, 200);
constexpr Color kPink = Color::FromRgb8(236, 96, 168);
constexpr Color kBrown = Color::FromRgb8(130, 82, 44);
constexpr Color kSand = Color::FromRgb8(226, 196, 128);
constexpr Color kOlive = Color::FromRgb8(96, 112, 52);

// Parts every vehicle shares. Lights also mark which end of a model is its front.
constexpr Color kGlass = Color::FromRgb8(60, 96, 130);
constexpr Color kTyre = Color::FromRgb8(24, 24, 28);
constexpr Color kRim = Color::FromRgb8(190, 194, 200);
constexpr Color kHeadlight = Color::FromRgb8(255, 246, 190);
constexpr Color kTailLight = Color::FromRgb8(200, 16, 24);

constexpr Color kAsphalt = Color::FromRgb8(48, 50, 58);
constexpr Color kLaneMarking = Color::FromRgb8(244, 244, 240);

}  // namespace palette

// The colour scaled towards black (factor < 1) or towards white (factor > 1), alpha kept.
Color Shade(Color c, float factor);
// Linear blend from a (t = 0) to b (t = 1).
Color Mix(Color a, Color b, float t);

}  // namespace brontor
