# The browser build's set-up, included by the top-level CMakeLists under emscripten. The
# libraries come from BRONTOR_WEB_DEPS (SDL2, Bullet and stb built by web/deps.sh); the
# header-only ones (nlohmann-json, CLI11, the GL core header) are the machine's Debian headers,
# reached through a folder of links so that no host system header ever shadows emscripten's.
set(BRONTOR_WEB_DEPS "" CACHE PATH "Prefix holding the browser builds of SDL2, Bullet and stb")
if(NOT EXISTS "${BRONTOR_WEB_DEPS}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "BRONTOR_WEB_DEPS must name the prefix web/deps.sh installed into")
endif()

set(host_headers "${PROJECT_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}/GL")
foreach(link nlohmann CLI GL/glcorearb.h)
  file(CREATE_LINK "/usr/include/${link}" "${host_headers}/${link}" SYMBOLIC)
endforeach()
include_directories(AFTER SYSTEM "${host_headers}")
# Standard headers emscripten's C++ library has under other names.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/compat")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)

# pkg-config and find_package see only the browser builds.
set(ENV{PKG_CONFIG_LIBDIR} "${BRONTOR_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(SDL2_DIR "${BRONTOR_WEB_DEPS}/lib/cmake/SDL2")
# pkg-config names the libraries by -l; the toolchain's own search keeps to emscripten's sysroot.
link_directories("${BRONTOR_WEB_DEPS}/lib")
# Emscripten's own (older) SDL headers sit on its system path, so the built SDL2 goes first.
include_directories(BEFORE "${BRONTOR_WEB_DEPS}/include/SDL2" "${BRONTOR_WEB_DEPS}/include")

# Exceptions are the channel's and the command line's error path: WebAssembly's own, which cost
# nothing until one is thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The timed sequences hand control from one coroutine to the next (symmetric transfer), which
# WebAssembly does with tail calls; their support library is the compat one above. Only those
# transfers may be tail calls: this compiler, exceptions on, miscompiles the sibling calls it
# would otherwise make of calls that pass a struct by value (colours came out black).
add_compile_options(-mtail-call -fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)

# The page is held to a megabyte compressed (web/test): its compiles are -O2 rather than -O3, and
# binaryen's pass over the linked page is told to keep it small (-Oz, app/page/page.cmake).
# Against -O3 for both, the page is 15 KB smaller compressed, starts as fast and spends a tenth of
# a millisecond more on a frame.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Every compile of the browser build reads the same standard headers first; read once per
# library into a precompiled header, they cost each compile a fraction of what parsing them does
# (on two cores the browser build's compiles take a third less time). The desktop build is left
# without: ccache, which its builds go through, caches no compile that uses one in its default set-up.
target_precompile_headers(brontor_flags INTERFACE <algorithm> <array> <cmath> <cstdint> <functional> <map>
  <memory> <optional> <span> <string> <string_view> <unordered_map> <vector>)
