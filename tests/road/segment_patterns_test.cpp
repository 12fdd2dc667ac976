/*
 * Holds the game's level pattern table to a second copy written as text. Each text cell is parsed
 * into draws, two draws to a pair, with an optional second pair for heavy vehicles, and the result
 * is compared with what PatternsForLevel returns for levels 1 to 120. Two further tests look at
 * the game's table itself, for gapless rows and for the choice PairFor makes. A change to the
 * game's table therefore has to be made in the text as well.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/road/segment_patterns.h"

namespace brontor {
namespace {

// The design table as the level designers wrote it; the code's table must match it cell by
// cell. Notation: C a-b from Cars, O a-b from Obstacles, D a-b from BusTruckDestructable, O 0
// the first obstacle; "heavy:" gives the variant for a player in a bus, truck or tank.
struct TextRow {
  int from;
  int to;  // -1: and above
  int patterns;
  const char* cells[4];
};

// Ranges follow on from each other without overlap, which lets DesignRow take the first row that
// fits. A row with three patterns keeps an empty fourth cell.
const TextRow kDesignTable[] = {
    {1, 1, 3, {"C 0-3 + C 0-3", "O 0 + C 0-3", "C 0-3 + C 0-3", ""}},
    {2, 2, 3, {"C 0-3 + C 0-3; heavy: C 0-3 + D 0-3", "O 0-1 + C 0-3", "C 0-3 + C 0-3", ""}},
    {3, 3, 3, {"C 4-6 + C 4-6; heavy: C 4-6 + D 0-3", "O 0-1 + C 4-6", "C 4-6 + C 4-6", ""}},
    {4, 4, 3, {"C 7-10 + C 7-10", "O 0-3 + C 7-10", "C 7-10 + C 7-10; heavy: C 4-6 + D 0-3", ""}},
    {5, 5, 3, {"C 7-10 + C 7-10", "O 0-3 + C 7-10", "C 7-10 + C 7-10", ""}},
    {6, 6, 3, {"C 7-10 + C 7-10; heavy: C 0-6 + D 0-3", "C 7-10 + C 7-10", "C 7-10 + C 7-10; heavy: C 0-6 + D 0-3", ""}},
    {7, 7, 4, {"C 7-10 + C 7-10", "O 0-3 + C 7-10", "C 7-14 + C 7-10", "C 7-10 + C 7-10; heavy: C 7-10 + D 0-3"}},
    {8, 8, 4, {"C 7-10 + O 0-5", "O 4-5 + C 4-10", "C 4-10 + C 4-10", "C 7-10 + C 4-14; heavy: C 7-10 + D 0-3"}},
    {9, 9, 4, {"C 4-10 + O 0-5", "O 0-5 + C 4-10", "C 4-10 + C 0-10", "C 4-10 + C 4-10; heavy: C 0-10 + D 4-7"}},
    {10, 10, 4, {"C 0-14 + O 0-5", "O 0-5 + C 0-10", "C 0-10 + C 0-10", "C 0-10 + C 0-10; heavy: D 0-7 + C 15-21"}},
    {11, 11, 4, {"C 15-16 + O 6-8", "O 6-8 + C 15-16", "C 15-16 + C 15-16", "C 4-10 + C 15-16; heavy: D 0-7 + C 15-21"}},
    {12, 12, 4, {"C 15-16 + O 0-8", "O 0-8 + C 0-14", "C 15-16 + C 15-16; heavy: C 15-17 + D 0-7", "C 7-10 + C 15-16; heavy: D 0-7 + C 15-17"}},
    {13, 13, 4, {"C 0-14 + O 0-8", "O 0-8 + C 15-16", "C 17-18 + C 17-18; heavy: C 0-10 + D 0-7", "C 15-16 + C 15-16; heavy: D 0-7 + C 0-10"}},
    {14, 14, 4, {"C 15-16 + O 0-8", "O 0-8 + C 15-18", "C 4-14 + C 15-18; heavy: C 15-17 + D 0-7", "C 4-10 + C 15-18; heavy: D 0-7 + C 0-10"}},
    {15, 15, 4, {"C 15-18 + O 0-8", "O 0-8 + C 15-18", "C 4-14 + C 15-18; heavy: C 0-10 + D 0-7", "C 4-10 + C 15-18; heavy: D 0-7 + C 0-10"}},
    {16, 16, 4, {"C 19-21 + O 0-8", "O 0-8 + C 15-18", "C 19-21 + C 15-18; heavy: C 0-10 + D 0-7", "C 19-21 + C 15-18; heavy: D 0-7 + C 0-10"}},
    {17, 17, 4, {"C 17-18 + O 0-8", "O 0-8 + C 4-14", "C 15-18 + C 15-21; heavy: C 0-10 + D 0-7", "C 15-21 + C 17-21; heavy: D 0-7 + C 0-10"}},
    {18, 18, 4, {"C 4-21 + O 0-8", "O 0-8 + C 19-21", "C 17-21 + C 17-21; heavy: C 0-10 + D 0-7", "C 19-21 + C 4-10; heavy: D 0-7 + C 15-21"}},
    {19, 19, 4, {"C 0-21 + O 0-8", "O 0-8 + C 17-21", "C 17-21 + C 17-21; heavy: C 0-10 + D 0-7", "C 17-21 + C 4-10; heavy: D 0-7 + C 0-10"}},
    {20, 21, 4, {"C 4-14 + O 0-8", "O 0-8 + C 17-21", "C 17-21 + C 17-21; heavy: C 0-10 + D 0-7", "C 17-21 + C 4-10; heavy: D 0-7 + C 0-10"}},
    {22, 22, 4, {"C 19-21 + O 0-8", "O 0-8 + C 17-21", "C 17-21 + C 17-21; heavy: C 0-10 + D 0-7", "C 17-25 + C 4-10; heavy: D 0-7 + C 0-10"}},
    {23, 23, 4, {"C 11-25 + O 0-8", "O 0-8 + C 0-10", "C 15-21 + C 15-21; heavy: C 0-10 + D 0-7", "C 15-21 + C 4-10; heavy: D 0-7 + C 0-10"}},
    {24, 25, 4, {"C 11-25 + O 0-8", "O 0-8 + C 17-21", "C 17-21 + C 17-21; heavy: C 0-10 + D 0-7", "C 17-21 + C 4-10; heavy: D 0-7 + C 0-10"}},
    {26, 30, 4, {"C 4-25 + O 0-8", "O 0-8 + C 15-21", "C 15-21 + C 15-21; heavy: C 0-10 + D 0-7", "C 15-21 + C 4-25; heavy: D 0-7 + C 0-10"}},
    {31, 40, 4, {"C 4-26 + O 0-8", "O 0-8 + C 15-21", "C 15-21 + C 17-21; heavy: C 0-10 + D 0-7", "C 17-21 + C 4-26; heavy: D 0-7 + C 0-10"}},
    {41, 50, 4, {"C 0-26 + O 0-8", "O 0-8 + C 17-21", "C 11-21 + C 17-21; heavy: C 0-10 + D 0-7", "C 17-21 + C 0-26; heavy: D 0-7 + C 0-10"}},
    {51, 60, 4, {"C 0-26 + O 0-8", "O 0-8 + C 17-21", "C 17-21 + C 0-26; heavy: C 0-10 + D 0-7", "C 0-26 + C 4-10; heavy: D 0-7 + C 0-10"}},
    {61, 70, 4, {"C 0-26 + O 0-8", "O 0-8 + C 0-26", "C 0-26 + C 17-21; heavy: C 0-10 + D 0-7", "C 17-21 + C 0-26; heavy: D 0-7 + C 0-10"}},
    {71, -1, 4, {"C 0-26 + O 0-8", "C 0-26 + C 0-26", "C 0-26 + C 0-26; heavy: C 15-21 + D 0-7", "C 0-26 + C 0-26; heavy: D 0-7 + C 15-21"}},
};

// Reads one draw and leaves the stream just after it, so calls can follow one another. "C 7-10"
// gives Cars with first 7 and last 10; "O 0" has no dash, so last takes the value of first.
PatternDraw ParseDraw(std::istringstream& in) {
  char list = 0;
  std::string range;
  in >> list >> range;
  PatternDraw d;
  d.list = list == 'C' ? PatternList::Cars : list == 'O' ? PatternList::Obstacles : PatternList::BusTrucks;
  size_t dash = range.find('-');
  d.first = std::stoi(range.substr(0, dash));
  d.last = dash == std::string::npos ? d.first : std::stoi(range.substr(dash + 1));
  return d;
}

PatternPair ParsePair(std::istringstream& in) {
  PatternPair p;
  p.first = ParseDraw(in);
  // The plus sign has to be consumed here; left in the stream, it would be read as the next draw's
  // list letter.
  std::string plus;
  in >> plus;
  p.second = ParseDraw(in);
  return p;
}

struct ParsedCell {
  bool used = false;
  PatternPair normal;
  bool hasHeavy = false;
  PatternPair heavy;
};

// Splits a cell at the semicolon. "C 0-3 + C 0-3; heavy: C 0-3 + D 0-3" yields Cars 0-3 twice as
// the normal pair, and Cars 0-3 with BusTrucks 0-3 as the heavy one. An empty cell comes back with
// used false.
ParsedCell ParseCell(const std::string& text) {
  ParsedCell c;
  if (text.empty()) return c;
  c.used = true;
  std::string normal = text.substr(0, text.find(';'));
  std::istringstream n(normal);
  c.normal = ParsePair(n);
  size_t h = text.find("heavy:");
  if (h != std::string::npos) {
    c.hasHeavy = true;
    // 6 is the length of "heavy:"; the space after it is skipped by the stream's formatted input.
    std::istringstream hv(text.substr(h + 6));
    c.heavy = ParsePair(hv);
  }
  return c;
}

// Level 22 passes over 20-21 and stops at its own row, and a level from 71 up meets the open last
// row. A level below 1 would get the first row, but the tests here start at 1.
const TextRow& DesignRow(int level) {
  for (const TextRow& r : kDesignTable)
    if (level >= r.from && (r.to < 0 || level <= r.to)) return r;
  return kDesignTable[0];
}

TEST(SegmentPatterns, EveryLevelMatchesTheDesignTableCellByCell) {
  for (int level = 1; level <= 120; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const TextRow& want = DesignRow(level);
    const LevelPatterns& got = PatternsForLevel(level);
    EXPECT_EQ(got.fromLevel, want.from);
    EXPECT_EQ(got.patternCount, want.patterns);
    for (int p = 0; p < 4; ++p) {
      SCOPED_TRACE("pattern " + std::to_string(p));
      ParsedCell cell = ParseCell(want.cells[p]);
      if (!cell.used) {
        // Together with the check on used cells below, this fixes patternCount from both sides: at
        // level 5 cell 2 is used, so the count is above 2, and cell 3 is empty, so it is at most
        // 3.
        EXPECT_GE(p, got.patternCount);
        continue;
      }
      EXPECT_LT(p, got.patternCount);
      EXPECT_EQ(got.cells[p].normal, cell.normal);
      ASSERT_EQ(got.cells[p].hasHeavy, cell.hasHeavy);
      if (cell.hasHeavy) {
        EXPECT_EQ(got.cells[p].heavy, cell.heavy);
      }
    }
  }
}

TEST(SegmentPatterns, RowsCoverEveryLevelOnceInOrder) {
  auto table = LevelPatternTable();
  ASSERT_EQ(table.size(), std::size(kDesignTable));
  EXPECT_EQ(table.front().fromLevel, 1);
  // Each start is tied to the previous end, so gaps and overlaps both fail: after 24-25 the next
  // row has to begin at 26. The level-by-level test compares fromLevel but not toLevel.
  for (size_t i = 1; i < table.size(); ++i) EXPECT_EQ(table[i].fromLevel, table[i - 1].toLevel + 1);
}

TEST(SegmentPatterns, NoPatternPlacesTwoObstaclesAndHeavyVariantsNeedAHeavyPlayer) {
  for (const LevelPatterns& row : LevelPatternTable())
    for (int p = 0; p < row.patternCount; ++p) {
      const PatternCell& c = row.cells[p];
      EXPECT_FALSE(c.normal.first.list == PatternList::Obstacles && c.normal.second.list == PatternList::Obstacles);
      // Addresses are compared, not values: PairFor has to return a reference into the cell it was
      // given, and a copy with equal contents would fail.
      EXPECT_EQ(&PairFor(c, false), &c.normal);
      EXPECT_EQ(&PairFor(c, true), c.hasHeavy ? &c.heavy : &c.normal);
    }
}

}  // namespace
}  // namespace brontor
