#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/log.h"
#include "tests/render/offscreen_window.h"

namespace brontor::bench {

// Opens the offscreen window for a render benchmark, quietly; where no GL context can be had the
// benchmark is skipped with the reason.
inline bool OpenWindowOrSkip(render_sample::OffscreenWindow& window, benchmark::State& state) {
  Log::SetQuiet(true);
  std::string error;
  if (window.Open(error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

}  // namespace brontor::bench
