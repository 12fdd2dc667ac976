#pragma once

#include <cstddef>

namespace brontor::bench {
// Heap allocations made by this process so far (operator new is replaced in alloc_counter.cpp).
size_t AllocationCount();
}  // namespace brontor::bench
