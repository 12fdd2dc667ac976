/*
 * Ties LeakSanitizer's disable and enable calls to an object's lifetime where the compiler defines
 * __SANITIZE_ADDRESS__; otherwise both members are defaulted.
 */
#include "tests/render/sanitizer_options.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define BRONTOR_LSAN 1
#endif

namespace brontor::render_test {

#ifdef BRONTOR_LSAN
DriverLeakScope::DriverLeakScope() { __lsan_disable(); }
DriverLeakScope::~DriverLeakScope() { __lsan_enable(); }
#else
DriverLeakScope::DriverLeakScope() = default;
DriverLeakScope::~DriverLeakScope() = default;
#endif

}  // namespace brontor::render_test
