#include "bench/report/benchmark_runs.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "bench/report/process.h"

namespace brontor::bench {

BenchmarkRun::BenchmarkRun(const std::string& program, const std::vector<std::string>& env) {
  const std::string out = (std::filesystem::temp_directory_path() /
                           ("brontor-bench-" + std::to_string(::getpid()) + "-" + std::filesystem::path(program).filename().string() + ".json"))
                              .string();
  std::fprintf(stderr, "running %s\n", std::filesystem::path(program).filename().c_str());
  ProcessRun run = RunProcess({{program, "--benchmark_format=json"}, env, "", out});
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  // A repeated benchmark's coefficient of variation of a counter that is always 0 is NaN, which
  // the library writes as a bare word that JSON does not have.
  results_ = nlohmann::json::parse(std::regex_replace(text.str(), std::regex(": (-?NaN|-?Infinity|-?inf|-?nan)"), ": null"), nullptr, false);
  std::filesystem::remove(out);
  if (run.status != 0 || results_.is_discarded()) error_ = "the benchmark program failed (status " + std::to_string(run.status) + ")";
}

const nlohmann::json* BenchmarkRun::Find(const std::string& benchmark) const {
  if (!error_.empty() || !results_.contains("benchmarks")) return nullptr;
  for (const nlohmann::json& b : results_["benchmarks"]) {
    const std::string name = b.value("name", "");
    if (name == benchmark || name.rfind(benchmark + "/", 0) == 0) return &b;
  }
  return nullptr;
}

const nlohmann::json* BenchmarkRun::FindAggregate(const std::string& benchmark, const std::string& aggregate) const {
  if (!error_.empty() || !results_.contains("benchmarks")) return nullptr;
  for (const nlohmann::json& b : results_["benchmarks"])
    if (b.value("aggregate_name", "") == aggregate && b.value("run_name", "").rfind(benchmark + "/", 0) == 0) return &b;
  return nullptr;
}

std::optional<double> BenchmarkRun::Aggregate(const std::string& benchmark, const std::string& aggregate, const std::string& field) const {
  const nlohmann::json* b = FindAggregate(benchmark, aggregate);
  if (!b || b->value("error_occurred", false) || !b->contains(field) || !(*b)[field].is_number()) return std::nullopt;
  return (*b)[field].get<double>();
}

std::optional<double> BenchmarkRun::AggregateMilliseconds(const std::string& benchmark, const std::string& aggregate) const {
  std::optional<double> t = Aggregate(benchmark, aggregate, "real_time");
  if (!t) return std::nullopt;
  const std::string unit = FindAggregate(benchmark, aggregate)->value("time_unit", "ns");
  const double scale = unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "ms" ? 1 : 1e3;
  return *t * scale;
}

std::optional<double> BenchmarkRun::Field(const std::string& benchmark, const std::string& field) const {
  const nlohmann::json* b = Find(benchmark);
  if (!b || b->value("error_occurred", false) || !b->contains(field) || !(*b)[field].is_number()) return std::nullopt;
  return (*b)[field].get<double>();
}

std::optional<double> BenchmarkRun::Microseconds(const std::string& benchmark) const {
  std::optional<double> t = Field(benchmark, "real_time");
  const nlohmann::json* b = Find(benchmark);
  if (!t || !b) return std::nullopt;
  const std::string unit = b->value("time_unit", "ns");
  const double scale = unit == "ns" ? 1e-3 : unit == "us" ? 1 : unit == "ms" ? 1e3 : 1e6;
  return *t * scale;
}

std::string BenchmarkRun::Missing(const std::string& benchmark) const {
  if (!error_.empty()) return error_;
  const nlohmann::json* b = Find(benchmark);
  if (!b) return benchmark + " did not run";
  return b->value("error_message", "no such figure");
}

std::string BenchmarkRun::Label(const std::string& benchmark) const {
  const nlohmann::json* b = Find(benchmark);
  return b ? b->value("label", "") : "";
}

}  // namespace brontor::bench
