// Runs every benchmark once and prints each figure beside its goal: a table to compare run to
// run, or with --json the same for tools.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/report/figures.h"
#include "bench/report/private_display.h"

namespace {

using brontor::bench::Figure;
using brontor::bench::Goal;

std::string Number(double v, const std::string& unit) {
  char text[48];
  if (std::isnan(v)) return "-";
  const int digits = std::fabs(v) >= 100 ? 0 : std::fabs(v) >= 10 ? 1 : 2;
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  std::string s = text;
  if (unit == "x") return s + "x";
  return unit.empty() ? s : s + " " + unit;
}

std::string GoalText(const Figure& f) {
  switch (f.goal.kind) {
    case Goal::AtMost: return "<= " + Number(f.goal.value, f.unit);
    case Goal::AtLeast: return ">= " + Number(f.goal.value, f.unit);
    case Goal::Exactly: return "= " + Number(f.goal.value, f.unit);
    case Goal::None: return "";
  }
  return "";
}

// The least and the most of the runs the value is the median of.
std::string Range(const Figure& f) {
  if (std::isnan(f.min) || std::isnan(f.max)) return "";
  return Number(f.min, f.unit) + " - " + Number(f.max, f.unit);
}

void PrintTable(const std::vector<Figure>& figures) {
  std::printf("%-44s %10s %21s %12s  %-8s %s\n", "figure", "value", "min - max", "goal", "", "how");
  int met = 0, goals = 0;
  for (const Figure& f : figures) {
    // A figure shown for reference (the high setting's frame) has no goal to meet or miss.
    const bool hasGoal = f.goal.kind != Goal::None;
    goals += hasGoal;
    met += hasGoal && f.Met();
    const char* verdict = !f.Measured() ? "missing" : !hasGoal ? "" : f.Met() ? "met" : "not met";
    std::printf("%-44s %10s %21s %12s  %-8s %s\n", f.name.c_str(), Number(f.value, f.unit).c_str(), Range(f).c_str(),
                GoalText(f).c_str(), verdict, f.note.c_str());
  }
  std::printf("%d of %d goals met\n", met, goals);
}

void PrintJson(const std::vector<Figure>& figures) {
  nlohmann::json out = nlohmann::json::array();
  for (const Figure& f : figures) {
    const char* kinds[] = {"at_most", "at_least", "exactly", "none"};
    out.push_back({{"figure", f.name},
                   {"value", f.Measured() ? nlohmann::json(f.value) : nlohmann::json()},
                   {"min", std::isnan(f.min) ? nlohmann::json() : nlohmann::json(f.min)},
                   {"max", std::isnan(f.max) ? nlohmann::json() : nlohmann::json(f.max)},
                   {"unit", f.unit},
                   {"goal", {{"kind", kinds[f.goal.kind]}, {"value", f.goal.value}}},
                   {"met", f.goal.kind == Goal::None ? nlohmann::json() : nlohmann::json(f.Met())},
                   {"note", f.note}});
  }
  std::cout << out.dump(2) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  brontor::bench::RunOnAPrivateDisplay(argc, argv);
  const bool json = argc > 1 && std::strcmp(argv[1], "--json") == 0;
  brontor::bench::Programs programs{BRONTOR_GAME, BENCH_CORE, BENCH_PHYSICS, BENCH_STORAGE, BENCH_GAME, BENCH_RENDER_GAME,
                                     BENCH_RENDER_WINDOW};
  const std::vector<Figure> figures = brontor::bench::MeasureAll(programs);
  if (json)
    PrintJson(figures);
  else
    PrintTable(figures);
  return 0;
}
