#pragma once

#include <span>
#include <string_view>

namespace brontor {

// What smashing one object is worth, without and with nitro.
struct SmashScore {
  int score;
  int nitroScore;
};

// One row of the smash table: the exact name of a traffic copy and what it scores.
struct SmashScoreRow {
  std::string_view name;
  SmashScore value;
};

// The named traffic cars. The nitro column is its own number, not a factor of the other.
std::span<const SmashScoreRow> SmashScoreTable();

// Names compare exactly, letter for letter; anything not in the table (obstacles, other
// vehicles, a name one letter off) is worth 50, or 75 with nitro.
SmashScore SmashScoreFor(std::string_view name);

inline constexpr SmashScore kOtherSmashScore{50, 75};

}  // namespace brontor
