#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace brontor {

// What a segment may hold at each level: for each of up to four patterns, the two templates
// to place (first at Spawn1, second at Spawn2) as index ranges of the three template lists,
// and the variant offered instead when the player drives a bus, truck or tank.
enum class PatternList : uint8_t { None, Cars, Obstacles, BusTrucks };

struct PatternDraw {
  PatternList list = PatternList::None;
  // Both ends included.
  int first = 0;
  int last = 0;
  constexpr bool operator==(const PatternDraw&) const = default;
};

struct PatternPair {
  PatternDraw first;
  PatternDraw second;
  constexpr bool operator==(const PatternPair&) const = default;
};

struct PatternCell {
  PatternPair normal;
  PatternPair heavy;
  bool hasHeavy = false;
};

struct LevelPatterns {
  int fromLevel = 0;
  int toLevel = 0;  // included
  int patternCount = 0;
  std::array<PatternCell, 4> cells{};
};

// The whole level table, rows in level order, the last one open-ended.
std::span<const LevelPatterns> LevelPatternTable();
// The row for a level; levels below 1 read the first row.
const LevelPatterns& PatternsForLevel(int level);
// The pair a cell places for a player in a normal car or a heavy vehicle.
const PatternPair& PairFor(const PatternCell& cell, bool heavyPlayer);

}  // namespace brontor
