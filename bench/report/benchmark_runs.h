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
  // Of a benchmark run with repetitions, an aggregate's field ("median", "min", "max" of
  // "real_time" or a counter), by the benchmark's name with its arguments but not the
  // repetitions' suffixes ("BM_WindowFrame/width:540/quality:2").
  std::optional<double> Aggregate(const std::string& benchmark, const std::string& aggregate, const std::string& field) const;
  // The same for the real time, in milliseconds.
  std::optional<double> AggregateMilliseconds(const std::string& benchmark, const std::string& aggregate) const;

 private:
  const nlohmann::json* Find(const std::string& benchmark) const;
  const nlohmann::json* FindAggregate(const std::string& benchmark, const std::string& aggregate) const;
  nlohmann::json results_;
  std::string error_;
};

}  // namespace brontor::bench
