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
  // A benchmark that sets its own repetitions keeps them; the others run this many times.
  ProcessRun run = RunProcess({{program, "--benchmark_format=json", "--benchmark_repetitions=" + std::to_string(kRepetitions)}, env, "", out});
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  // The aggregates' coefficient of variation of a counter that is zero in every run is 0 / 0,
  // which Google Benchmark writes as a bare NaN: not JSON.
  results_ = nlohmann::json::parse(std::regex_replace(text.str(), std::regex(R"(:\s*-?(nan|NaN|inf|Infinity)\b)"), ": null"), nullptr, false);
  std::filesystem::remove(out);
  if (run.status != 0 || results_.is_discarded()) error_ = "the benchmark program failed (status " + std::to_string(run.status) + ")";
}

std::vector<const nlohmann::json*> BenchmarkRun::Runs(const std::string& benchmark) const {
  std::vector<const nlohmann::json*> runs;
  if (!error_.empty() || !results_.contains("benchmarks")) return runs;
  for (const nlohmann::json& b : results_["benchmarks"]) {
    const std::string name = b.value("run_name", b.value("name", ""));
    if (b.value("run_type", "iteration") != "iteration") continue;
    if (name == benchmark || name.rfind(benchmark + "/", 0) == 0) runs.push_back(&b);
  }
  return runs;
}

std::vector<double> BenchmarkRun::Field(const std::string& benchmark, const std::string& field) const {
  std::vector<double> values;
  for (const nlohmann::json* b : Runs(benchmark)) {
    if (b->value("error_occurred", false) || !b->contains(field) || !(*b)[field].is_number()) return {};
    values.push_back((*b)[field].get<double>());
  }
  return values;
}

std::vector<double> BenchmarkRun::Microseconds(const std::string& benchmark) const {
  std::vector<double> values = Field(benchmark, "real_time");
  const std::vector<const nlohmann::json*> runs = Runs(benchmark);
  if (values.size() != runs.size()) return {};
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string unit = runs[i]->value("time_unit", "ns");
    values[i] *= unit == "ns" ? 1e-3 : unit == "us" ? 1 : unit == "ms" ? 1e3 : 1e6;
  }
  return values;
}

std::string BenchmarkRun::Missing(const std::string& benchmark) const {
  if (!error_.empty()) return error_;
  const std::vector<const nlohmann::json*> runs = Runs(benchmark);
  if (runs.empty()) return benchmark + " did not run";
  return runs.front()->value("error_message", "no such figure");
}

std::string BenchmarkRun::Label(const std::string& benchmark) const {
  const std::vector<const nlohmann::json*> runs = Runs(benchmark);
  return runs.empty() ? "" : runs.front()->value("label", "");
}

}  // namespace brontor::bench
