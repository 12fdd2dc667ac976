#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brontor::bench {

// Every benchmark is run this many times, and each figure is the spread of those runs.
constexpr int kRepetitions = 5;

// Runs one benchmark program once, all its benchmarks, each repeated, and keeps what it
// reported.
class BenchmarkRun {
 public:
  BenchmarkRun(const std::string& program, const std::vector<std::string>& env = {});
  // A benchmark's field ("real_time" or a counter's name) in each repetition, in order, by the
  // benchmark's name without its arguments ("BM_PhysicsStep"); empty when it did not run or was
  // skipped.
  std::vector<double> Field(const std::string& benchmark, const std::string& field) const;
  // Real time in microseconds, whatever unit the benchmark reported in, in each repetition.
  std::vector<double> Microseconds(const std::string& benchmark) const;
  // Why a benchmark has no figures: its skip message, or that it did not run.
  std::string Missing(const std::string& benchmark) const;
  std::string Label(const std::string& benchmark) const;

 private:
  // The benchmark's repetitions (its aggregates left out).
  std::vector<const nlohmann::json*> Runs(const std::string& benchmark) const;
  nlohmann::json results_;
  std::string error_;
};

}  // namespace brontor::bench
