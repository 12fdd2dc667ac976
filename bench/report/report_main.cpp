// Runs every benchmark, each several times, and prints each figure's least, median and greatest
// beside its goal: a table to compare run to run, or with --json the same for tools (only the
// JSON goes to standard output; progress goes to standard error).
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

void PrintTable(const std::vector<Figure>& figures) {
  std::printf("%-42s %10s %10s %10s %12s  %-8s %s\n", "figure", "min", "median", "max", "goal", "", "how");
  int met = 0, goals = 0;
  for (const Figure& f : figures) {
    // A figure shown for reference (the high setting's frame) has no goal to meet or miss.
    const bool hasGoal = f.goal.kind != Goal::None;
    goals += hasGoal;
    met += hasGoal && f.Met();
    const char* verdict = !f.Measured() ? "missing" : !hasGoal ? "" : f.Met() ? "met" : "not met";
    std::string how = f.note;
    if (f.Measured()) how += (how.empty() ? "" : "; ") + std::to_string(f.runs) + (f.runs == 1 ? " run" : " runs");
    std::printf("%-42s %10s %10s %10s %12s  %-8s %s\n", f.name.c_str(), Number(f.min, f.unit).c_str(), Number(f.value, f.unit).c_str(),
                Number(f.max, f.unit).c_str(), GoalText(f).c_str(), verdict, how.c_str());
  }
  std::printf("%d of %d goals met (each against the median of its runs)\n", met, goals);
}

void PrintJson(const std::vector<Figure>& figures) {
  nlohmann::json out = nlohmann::json::array();
  auto number = [](double v) { return std::isnan(v) ? nlohmann::json() : nlohmann::json(v); };
  for (const Figure& f : figures) {
    const char* kinds[] = {"at_most", "at_least", "exactly", "none"};
    out.push_back({{"figure", f.name},
                   {"value", number(f.value)},
                   {"min", number(f.min)},
                   {"median", number(f.value)},
                   {"max", number(f.max)},
                   {"runs", f.runs},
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
