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

// The spread of one figure over its repetitions.
struct Spread {
  double min = NAN, median = NAN, max = NAN;
  int runs = 0;

  static Spread Of(std::vector<double> values);
  Spread Scaled(double k) const;
};

// One figure of the benchmark run, beside its goal: the median of its runs, which the goal is
// held against, with their least and greatest.
struct Figure {
  std::string name;
  double value = NAN;  // the median; NaN: not measured (see note)
  std::string unit;    // "us", "ms", "MB", "x" (times), "" (a plain number or ratio)
  Goal goal;
  std::string note;  // how it was measured, or why it is missing
  double min = NAN, max = NAN;
  int runs = 0;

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
