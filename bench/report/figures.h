#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace brontor::bench {

struct Goal {
  enum Kind { AtMost, AtLeast, Exactly, None };
  Kind kind = None;
  double value = 0;
};

// One figure of the benchmark run, beside its goal.
struct Figure {
  std::string name;
  double value = NAN;  // NaN: not measured (see note); the median where it was measured several times
  std::string unit;    // "us", "ms", "MB", "x" (times), "" (a plain number or ratio)
  Goal goal;
  std::string note;  // how it was measured, or why it is missing
  // The least and the most of the repetitions the value is the median of; NaN for a single one.
  double min = NAN, max = NAN;

  bool Measured() const { return !std::isnan(value); }
  bool Met() const;
};

// Programs the figures come from, as the build placed them.
struct Programs {
  std::string game;  // the game itself
  std::string benchCore, benchPhysics, benchStorage, benchGame, benchRenderGame, benchRenderWindow;
};

// Runs every benchmark once and gathers every figure, in the order of the table.
std::vector<Figure> MeasureAll(const Programs& programs);

}  // namespace brontor::bench
