#include "platform/sdl/sdl_api.h"

#include <mutex>

// Where SDL comes linked into the app (the browser; a phone, whose system loads it before the
// game) the table holds the linked functions.
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
#define BRONTOR_SDL_LINKED 1
#else
#include <dlfcn.h>
#endif

namespace brontor::sdl {

Api api;

#ifdef BRONTOR_SDL_LINKED

bool LoadFrom(const char*, Api& into, std::string&) {
#define BRONTOR_SDL_TAKE(name) into.name = &::SDL_##name;
  BRONTOR_SDL_FUNCTIONS(BRONTOR_SDL_TAKE)
#undef BRONTOR_SDL_TAKE
  return true;
}

#else

bool LoadFrom(const char* library, Api& into, std::string& error) {
  // Never closed: SDL stays loaded for the life of the process, as a linked library would.
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = std::string("SDL2 could not be loaded (") + (why ? why : library) + "); install libsdl2-2.0-0";
    return false;
  }
  Api loaded;
#define BRONTOR_SDL_LOOKUP(name)                                                                   \
  loaded.name = reinterpret_cast<decltype(loaded.name)>(dlsym(handle, "SDL_" #name));            \
  if (!loaded.name) {                                                                              \
    error = std::string(library) + " is not a usable SDL2: it lacks SDL_" #name "; install libsdl2-2.0-0"; \
    dlclose(handle);                                                                               \
    return false;                                                                                  \
  }
  BRONTOR_SDL_FUNCTIONS(BRONTOR_SDL_LOOKUP)
#undef BRONTOR_SDL_LOOKUP
  into = loaded;
  return true;
}

#endif

bool Load(std::string& error) {
  static std::once_flag once;
  static bool loaded = false;
  static std::string why;
  std::call_once(once, [] { loaded = LoadFrom(kLibrary, api, why); });
  if (!loaded) error = why;
  return loaded;
}

}  // namespace brontor::sdl
