#include "game/car/smash_scores.h"

namespace brontor {

namespace {

// "HatchBackGren" is the template's own spelling; the copy's name must match it.
constexpr SmashScoreRow kSmashScores[] = {
    {"CompactGrey(Clone)", {100, 150}},   {"CompactOrange(Clone)", {100, 150}},
    {"CompactRed(Clone)", {100, 150}},    {"CompactViolet(Clone)", {100, 150}},
    {"HatchBackBlue(Clone)", {125, 185}}, {"HatchBackGren(Clone)", {125, 185}},
    {"HatchBackRed(Clone)", {125, 185}},  {"JeepBlue(Clone)", {150, 225}},
    {"JeepGreen(Clone)", {150, 225}},     {"JeepGrey(Clone)", {150, 225}},
    {"JeepRed(Clone)", {150, 225}},       {"Police(Clone)", {175, 260}},
    {"Taxi(Clone)", {175, 260}},          {"Limousine(Clone)", {200, 300}},
    {"Collector(Clone)", {250, 325}},     {"FormulaOrange(Clone)", {300, 450}},
    {"FormulaRed(Clone)", {300, 450}},    {"FormulaYellow(Clone)", {300, 450}},
};

}  // namespace

std::span<const SmashScoreRow> SmashScoreTable() { return kSmashScores; }

SmashScore SmashScoreFor(std::string_view name) {
  for (const SmashScoreRow& row : kSmashScores)
    if (row.name == name) return row.value;
  return kOtherSmashScore;
}

}  // namespace brontor
