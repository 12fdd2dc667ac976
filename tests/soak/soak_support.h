#pragma once

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brontor::test {

// How many rounds a soak runs: the CI slice unless the named variable asks for more (./dev soak).
inline int SoakCount(const char* variable, int ciSlice) {
  const char* text = std::getenv(variable);
  return text ? std::max(1, std::atoi(text)) : ciSlice;
}

// Bytes of the heap in use now, from the allocator that serves this build.
inline size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// The process's peak resident memory so far, in kilobytes.
inline long PeakResidentKb() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
  std::fclose(status);
  return kb;
}

}  // namespace brontor::test
