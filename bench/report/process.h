#pragma once

#include <string>
#include <vector>

namespace brontor::bench {

// One finished run of a program, as the operating system accounted for it.
struct ProcessRun {
  int status = -1;           // exit status; -1 when it could not start or was killed
  double wallSeconds = 0;    // from start to exit
  double peakMegabytes = 0;  // largest resident size
};

struct ProcessSpec {
  ProcessSpec(std::vector<std::string> args_, std::vector<std::string> env_ = {}, std::string stdin_ = {}, std::string stdout_ = {},
              std::string stderr_ = {})
      : args(std::move(args_)), env(std::move(env_)), stdinPath(std::move(stdin_)), stdoutPath(std::move(stdout_)),
        stderrPath(std::move(stderr_)) {}
  std::vector<std::string> args;  // args[0] is the program
  std::vector<std::string> env;   // NAME=value added to this process's environment
  std::string stdinPath;          // empty: /dev/null
  std::string stdoutPath;         // empty: /dev/null
  std::string stderrPath;         // empty: /dev/null
};

ProcessRun RunProcess(const ProcessSpec& spec);

// `runs` runs after one that is not counted (it warms the file cache), in the order they ran.
std::vector<ProcessRun> RepeatRun(const ProcessSpec& spec, int runs);

// The median of `runs` runs after one that is not counted (it warms the file cache).
ProcessRun MedianRun(const ProcessSpec& spec, int runs);
// Every one of `runs` runs, in the order they ran, after one that is not counted.
std::vector<ProcessRun> RepeatedRuns(const ProcessSpec& spec, int runs);

}  // namespace brontor::bench
