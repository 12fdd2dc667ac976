/*
 * Replaces this process with the same command line under xvfb-run, using an environment variable
 * to tell the second start from the first.
 */
#include "bench/report/private_display.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace brontor::bench {

namespace {
constexpr const char* kInside = "BRONTOR_BENCH_PRIVATE_DISPLAY";
}

void RunOnAPrivateDisplay(int argc, char** argv) {
  // The variable is set before the exec and inherited, so the restarted program returns here
  // instead of restarting again.
  if (std::getenv(kInside)) return;
  ::setenv(kInside, "1", 1);
  std::vector<std::string> args = {"xvfb-run", "-a", "-s", "-screen 0 1080x1920x24 -nolisten tcp", argv[0]};
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  std::vector<char*> pointers;
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  ::execvp(pointers[0], pointers.data());
  std::fprintf(stderr, "no xvfb-run (install xvfb and xauth): the window figures are measured on the desktop's display, if any\n");
}

}  // namespace brontor::bench
