#include "bench/report/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

extern char** environ;

namespace brontor::bench {

ProcessRun RunProcess(const ProcessSpec& spec) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), spec.env.begin(), spec.env.end());
  std::vector<char*> argv, envp;
  for (const std::string& a : spec.args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  const std::string in = spec.stdinPath.empty() ? "/dev/null" : spec.stdinPath;
  const std::string out = spec.stdoutPath.empty() ? "/dev/null" : spec.stdoutPath;
  const std::string err = spec.stderrPath.empty() ? "/dev/null" : spec.stderrPath;
  posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  ProcessRun run;
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return run;
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) return run;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return run;
}

std::vector<ProcessRun> RepeatRun(const ProcessSpec& spec, int runs) {
  RunProcess(spec);
  std::vector<ProcessRun> all;
  for (int i = 0; i < runs; ++i) all.push_back(RunProcess(spec));
  return all;
}

ProcessRun MedianRun(const ProcessSpec& spec, int runs) {
  std::vector<ProcessRun> all = RepeatRun(spec, runs);
  for (const ProcessRun& r : all)
    if (r.status != 0) return r;
  std::sort(all.begin(), all.end(), [](const ProcessRun& a, const ProcessRun& b) { return a.wallSeconds < b.wallSeconds; });
  ProcessRun median = all[all.size() / 2];
  for (const ProcessRun& r : all) median.peakMegabytes = std::max(median.peakMegabytes, r.peakMegabytes);
  return median;
}

}  // namespace brontor::bench
