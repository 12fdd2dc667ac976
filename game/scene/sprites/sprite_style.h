#pragma once

#include "platform/core/color.h"

namespace brontor::sprite_style {

// The look of every painted sprite: bright colours inside one dark, bold rim.
inline constexpr int kIconSize = 128;
inline constexpr float kRim = 6;
inline constexpr Color kInk = Color::FromRgb8(0x1b, 0x1b, 0x2f);
inline constexpr Color kShine{1, 1, 1, 0.55f};

inline constexpr Color kGoldLight = Color::FromRgb8(0xff, 0xe8, 0x4a);
inline constexpr Color kGoldDark = Color::FromRgb8(0xf2, 0x9a, 0x00);
inline constexpr Color kGoldDeep = Color::FromRgb8(0xc2, 0x6a, 0x00);
inline constexpr Color kGemLight = Color::FromRgb8(0xa8, 0xfb, 0xff);
inline constexpr Color kGemMid = Color::FromRgb8(0x38, 0xc8, 0xff);
inline constexpr Color kGemDark = Color::FromRgb8(0x15, 0x6c, 0xe0);
inline constexpr Color kFuelLight = Color::FromRgb8(0xff, 0x5a, 0x4a);
inline constexpr Color kFuelDark = Color::FromRgb8(0xc4, 0x12, 0x1e);
inline constexpr Color kNitroLight = Color::FromRgb8(0x5c, 0xa8, 0xff);
inline constexpr Color kNitroDark = Color::FromRgb8(0x1d, 0x3f, 0xc9);
inline constexpr Color kBolt = Color::FromRgb8(0xff, 0xea, 0x00);
inline constexpr Color kSteelLight = Color::FromRgb8(0xe4, 0xe8, 0xf0);
inline constexpr Color kSteelDark = Color::FromRgb8(0x8c, 0x94, 0xa6);
inline constexpr Color kStop = Color::FromRgb8(0xff, 0x2d, 0x3c);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kPaleGrey = Color::FromRgb8(0xd6, 0xda, 0xe2);

}  // namespace brontor::sprite_style
