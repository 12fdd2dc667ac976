#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brontor::bench {

// Runs one benchmark program once, all its benchmarks, and keeps what it reported.
class BenchmarkRun {
 public:
  BenchmarkRun(const std::string& program, const std::vector<std::string>& env = {});
  // A benchmark's field ("real_time" or a counter's name) by the benchmark's name without its
  // arguments ("BM_PhysicsStep"); empty when it did not run or was skipped.
  std::optional<double> Field(const std::string& benchmark, const std::string& field) const;
  // Why a benchmark has no figures: its skip message, or that it did not run.
  std::string Missing(const std::string& benchmark) const;
  // Real time in microseconds, whatever unit the benchmark reported in.
  std::optional<double> Microseconds(const std::string& benchmark) const;
  std::string Label(const std::string& benchmark) const;

 private:
  const nlohmann::json* Find(const std::string& benchmark) const;
  nlohmann::json results_;
  std::string error_;
};

}  // namespace brontor::bench
