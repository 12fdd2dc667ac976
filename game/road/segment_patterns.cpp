#include "game/road/segment_patterns.h"

#include <limits>

namespace brontor {

namespace {

constexpr PatternDraw C(int a, int b) { return {PatternList::Cars, a, b}; }
constexpr PatternDraw O(int a, int b) { return {PatternList::Obstacles, a, b}; }
constexpr PatternDraw D(int a, int b) { return {PatternList::BusTrucks, a, b}; }

constexpr PatternCell Pair(PatternDraw a, PatternDraw b) { return {{a, b}, {}, false}; }
constexpr PatternCell Heavy(PatternDraw a, PatternDraw b, PatternDraw ha, PatternDraw hb) {
  return {{a, b}, {ha, hb}, true};
}
constexpr PatternCell kNoPattern{};
constexpr int kOpenEnd = std::numeric_limits<int>::max();

// The level table. Columns: first level, last level, pattern count, patterns 0 to 3.
// The ranges are deliberately not aligned across rows (C 15-17 next to 15-16 and 15-18,
// C 17-25 at level 22): they are the tuned values, copy them as they are.
constexpr LevelPatterns kLevelTable[] = {
    {1, 1, 3, {Pair(C(0, 3), C(0, 3)), Pair(O(0, 0), C(0, 3)), Pair(C(0, 3), C(0, 3)), kNoPattern}},
    {2, 2, 3, {Heavy(C(0, 3), C(0, 3), C(0, 3), D(0, 3)), Pair(O(0, 1), C(0, 3)), Pair(C(0, 3), C(0, 3)), kNoPattern}},
    {3, 3, 3, {Heavy(C(4, 6), C(4, 6), C(4, 6), D(0, 3)), Pair(O(0, 1), C(4, 6)), Pair(C(4, 6), C(4, 6)), kNoPattern}},
    {4, 4, 3, {Pair(C(7, 10), C(7, 10)), Pair(O(0, 3), C(7, 10)), Heavy(C(7, 10), C(7, 10), C(4, 6), D(0, 3)), kNoPattern}},
    {5, 5, 3, {Pair(C(7, 10), C(7, 10)), Pair(O(0, 3), C(7, 10)), Pair(C(7, 10), C(7, 10)), kNoPattern}},
    {6, 6, 3, {Heavy(C(7, 10), C(7, 10), C(0, 6), D(0, 3)), Pair(C(7, 10), C(7, 10)),
               Heavy(C(7, 10), C(7, 10), C(0, 6), D(0, 3)), kNoPattern}},
    {7, 7, 4, {Pair(C(7, 10), C(7, 10)), Pair(O(0, 3), C(7, 10)), Pair(C(7, 14), C(7, 10)),
               Heavy(C(7, 10), C(7, 10), C(7, 10), D(0, 3))}},
    {8, 8, 4, {Pair(C(7, 10), O(0, 5)), Pair(O(4, 5), C(4, 10)), Pair(C(4, 10), C(4, 10)),
               Heavy(C(7, 10), C(4, 14), C(7, 10), D(0, 3))}},
    {9, 9, 4, {Pair(C(4, 10), O(0, 5)), Pair(O(0, 5), C(4, 10)), Pair(C(4, 10), C(0, 10)),
               Heavy(C(4, 10), C(4, 10), C(0, 10), D(4, 7))}},
    {10, 10, 4, {Pair(C(0, 14), O(0, 5)), Pair(O(0, 5), C(0, 10)), Pair(C(0, 10), C(0, 10)),
                 Heavy(C(0, 10), C(0, 10), D(0, 7), C(15, 21))}},
    {11, 11, 4, {Pair(C(15, 16), O(6, 8)), Pair(O(6, 8), C(15, 16)), Pair(C(15, 16), C(15, 16)),
                 Heavy(C(4, 10), C(15, 16), D(0, 7), C(15, 21))}},
    {12, 12, 4, {Pair(C(15, 16), O(0, 8)), Pair(O(0, 8), C(0, 14)), Heavy(C(15, 16), C(15, 16), C(15, 17), D(0, 7)),
                 Heavy(C(7, 10), C(15, 16), D(0, 7), C(15, 17))}},
    {13, 13, 4, {Pair(C(0, 14), O(0, 8)), Pair(O(0, 8), C(15, 16)), Heavy(C(17, 18), C(17, 18), C(0, 10), D(0, 7)),
                 Heavy(C(15, 16), C(15, 16), D(0, 7), C(0, 10))}},
    {14, 14, 4, {Pair(C(15, 16), O(0, 8)), Pair(O(0, 8), C(15, 18)), Heavy(C(4, 14), C(15, 18), C(15, 17), D(0, 7)),
                 Heavy(C(4, 10), C(15, 18), D(0, 7), C(0, 10))}},
    {15, 15, 4, {Pair(C(15, 18), O(0, 8)), Pair(O(0, 8), C(15, 18)), Heavy(C(4, 14), C(15, 18), C(0, 10), D(0, 7)),
                 Heavy(C(4, 10), C(15, 18), D(0, 7), C(0, 10))}},
    {16, 16, 4, {Pair(C(19, 21), O(0, 8)), Pair(O(0, 8), C(15, 18)), Heavy(C(19, 21), C(15, 18), C(0, 10), D(0, 7)),
                 Heavy(C(19, 21), C(15, 18), D(0, 7), C(0, 10))}},
    {17, 17, 4, {Pair(C(17, 18), O(0, 8)), Pair(O(0, 8), C(4, 14)), Heavy(C(15, 18), C(15, 21), C(0, 10), D(0, 7)),
                 Heavy(C(15, 21), C(17, 21), D(0, 7), C(0, 10))}},
    {18, 18, 4, {Pair(C(4, 21), O(0, 8)), Pair(O(0, 8), C(19, 21)), Heavy(C(17, 21), C(17, 21), C(0, 10), D(0, 7)),
                 Heavy(C(19, 21), C(4, 10), D(0, 7), C(15, 21))}},
    {19, 19, 4, {Pair(C(0, 21), O(0, 8)), Pair(O(0, 8), C(17, 21)), Heavy(C(17, 21), C(17, 21), C(0, 10), D(0, 7)),
                 Heavy(C(17, 21), C(4, 10), D(0, 7), C(0, 10))}},
    {20, 21, 4, {Pair(C(4, 14), O(0, 8)), Pair(O(0, 8), C(17, 21)), Heavy(C(17, 21), C(17, 21), C(0, 10), D(0, 7)),
                 Heavy(C(17, 21), C(4, 10), D(0, 7), C(0, 10))}},
    {22, 22, 4, {Pair(C(19, 21), O(0, 8)), Pair(O(0, 8), C(17, 21)), Heavy(C(17, 21), C(17, 21), C(0, 10), D(0, 7)),
                 Heavy(C(17, 25), C(4, 10), D(0, 7), C(0, 10))}},
    {23, 23, 4, {Pair(C(11, 25), O(0, 8)), Pair(O(0, 8), C(0, 10)), Heavy(C(15, 21), C(15, 21), C(0, 10), D(0, 7)),
                 Heavy(C(15, 21), C(4, 10), D(0, 7), C(0, 10))}},
    {24, 25, 4, {Pair(C(11, 25), O(0, 8)), Pair(O(0, 8), C(17, 21)), Heavy(C(17, 21), C(17, 21), C(0, 10), D(0, 7)),
                 Heavy(C(17, 21), C(4, 10), D(0, 7), C(0, 10))}},
    {26, 30, 4, {Pair(C(4, 25), O(0, 8)), Pair(O(0, 8), C(15, 21)), Heavy(C(15, 21), C(15, 21), C(0, 10), D(0, 7)),
                 Heavy(C(15, 21), C(4, 25), D(0, 7), C(0, 10))}},
    {31, 40, 4, {Pair(C(4, 26), O(0, 8)), Pair(O(0, 8), C(15, 21)), Heavy(C(15, 21), C(17, 21), C(0, 10), D(0, 7)),
                 Heavy(C(17, 21), C(4, 26), D(0, 7), C(0, 10))}},
    {41, 50, 4, {Pair(C(0, 26), O(0, 8)), Pair(O(0, 8), C(17, 21)), Heavy(C(11, 21), C(17, 21), C(0, 10), D(0, 7)),
                 Heavy(C(17, 21), C(0, 26), D(0, 7), C(0, 10))}},
    {51, 60, 4, {Pair(C(0, 26), O(0, 8)), Pair(O(0, 8), C(17, 21)), Heavy(C(17, 21), C(0, 26), C(0, 10), D(0, 7)),
                 Heavy(C(0, 26), C(4, 10), D(0, 7), C(0, 10))}},
    {61, 70, 4, {Pair(C(0, 26), O(0, 8)), Pair(O(0, 8), C(0, 26)), Heavy(C(0, 26), C(17, 21), C(0, 10), D(0, 7)),
                 Heavy(C(17, 21), C(0, 26), D(0, 7), C(0, 10))}},
    {71, kOpenEnd, 4, {Pair(C(0, 26), O(0, 8)), Pair(C(0, 26), C(0, 26)), Heavy(C(0, 26), C(0, 26), C(15, 21), D(0, 7)),
                       Heavy(C(0, 26), C(0, 26), D(0, 7), C(15, 21))}},
};

}  // namespace

std::span<const LevelPatterns> LevelPatternTable() { return kLevelTable; }

const LevelPatterns& PatternsForLevel(int level) {
  for (const LevelPatterns& row : kLevelTable)
    if (level <= row.toLevel) return row;
  return kLevelTable[std::size(kLevelTable) - 1];
}

const PatternPair& PairFor(const PatternCell& cell, bool heavyPlayer) {
  return heavyPlayer && cell.hasHeavy ? cell.heavy : cell.normal;
}

}  // namespace brontor
