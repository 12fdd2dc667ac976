#pragma once

namespace brontor::render_test {

// The GL driver (Mesa and its LLVM JIT) and SDL keep allocations for the life of the process;
// they are not ours to free. Allocations made while one of these is alive are left out of the
// leak report; without the leak checker it does nothing.
class DriverLeakScope {
 public:
  DriverLeakScope();
  ~DriverLeakScope();
  DriverLeakScope(const DriverLeakScope&) = delete;
  DriverLeakScope& operator=(const DriverLeakScope&) = delete;
};

}  // namespace brontor::render_test
