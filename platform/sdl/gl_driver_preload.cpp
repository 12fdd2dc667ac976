#include "platform/sdl/gl_driver_preload.h"

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace brontor {
namespace {

bool Asked(const char* variable, std::initializer_list<std::string_view> values) {
  const char* value = std::getenv(variable);
  if (!value) return false;
  for (std::string_view v : values)
    if (v == value) return true;
  return false;
}

// As Mesa decides: software when asked for, or when there is no GPU render node to draw with.
bool DrawsInSoftware() {
  const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (always && *always && !Asked("LIBGL_ALWAYS_SOFTWARE", {"0", "false"})) return true;
  if (Asked("GALLIUM_DRIVER", {"llvmpipe", "softpipe"})) return true;
  std::error_code error;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error))
    if (node.path().filename().string().rfind("renderD", 0) == 0) return false;
  return true;
}

// Where Mesa looks for it: the folder its drivers path names, or the dri folder beside the GL
// library.
std::filesystem::path DriverPath() {
  if (const char* folders = std::getenv("LIBGL_DRIVERS_PATH"); folders && *folders) {
    const std::string_view first = std::string_view(folders).substr(0, std::string_view(folders).find(':'));
    return std::filesystem::path(first) / "swrast_dri.so";
  }
  // The window opens the GL library in any case; it stays loaded from here on.
  void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
  link_map* map = nullptr;
  if (!gl || dlinfo(gl, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return {};
  return std::filesystem::path(map->l_name).parent_path() / "dri" / "swrast_dri.so";
}

}  // namespace

void PreloadSoftwareGlDriver() {
  if (!DrawsInSoftware()) return;
  const std::filesystem::path driver = DriverPath();
  std::error_code error;
  // Opened as Mesa's loader opens it, and never closed: the GL library's own load of the same
  // file shares it.
  if (!driver.empty() && std::filesystem::exists(driver, error)) dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL);
}

}  // namespace brontor

#else

namespace brontor {
void PreloadSoftwareGlDriver() {}
}  // namespace brontor

#endif
