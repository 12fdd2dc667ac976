#pragma once

#include <SDL.h>

#include <string>

namespace brontor::sdl {

// The SDL functions the game calls. On the desktop SDL is opened at run time, privately: its
// forty-odd libraries then stay out of the scope every later library (the GL driver above all)
// is linked against, which makes loading the driver markedly faster. In the browser (and on a
// phone) the table holds the linked functions themselves.
#define BRONTOR_SDL_FUNCTIONS(X) \
  X(GetError)                    \
  X(free)                        \
  X(InitSubSystem)               \
  X(QuitSubSystem)               \
  X(GetCurrentVideoDriver)       \
  X(CreateWindow)                \
  X(DestroyWindow)               \
  X(GetWindowSize)               \
  X(GetWindowFlags)              \
  X(GetWindowDisplayMode)        \
  X(SetWindowFullscreen)         \
  X(GL_ResetAttributes)          \
  X(GL_SetAttribute)             \
  X(GL_CreateContext)            \
  X(GL_DeleteContext)            \
  X(GL_GetProcAddress)           \
  X(GL_GetDrawableSize)          \
  X(GL_SetSwapInterval)          \
  X(GL_SwapWindow)               \
  X(PollEvent)                   \
  X(IsScreenSaverEnabled)        \
  X(EnableScreenSaver)           \
  X(DisableScreenSaver)          \
  X(GameControllerOpen)          \
  X(GameControllerFromInstanceID) \
  X(GameControllerRumble)        \
  X(NumJoysticks)                \
  X(JoystickGetDeviceInstanceID) \
  X(NumSensors)                  \
  X(SensorGetDeviceType)         \
  X(SensorOpen)                  \
  X(SensorFromInstanceID)        \
  X(SensorGetType)               \
  X(GetPerformanceCounter)       \
  X(GetPerformanceFrequency)     \
  X(Delay)                       \
  X(GetPrefPath)                 \
  X(OpenURL)                     \
  X(SetClipboardText)

struct Api {
#define BRONTOR_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
  BRONTOR_SDL_FUNCTIONS(BRONTOR_SDL_MEMBER)
#undef BRONTOR_SDL_MEMBER
};

// The loaded functions; valid once Load has returned true.
extern Api api;

// The library the desktop opens.
inline constexpr const char* kLibrary = "libSDL2-2.0.so.0";

// Fills `api` once (later calls return the first answer at once; safe from any thread). On
// failure `error` says which library or function is missing, in one line.
bool Load(std::string& error);

// Fills `into` from the library named; false with the reason when it cannot be opened or lacks
// a function (`into` is then left as it was).
bool LoadFrom(const char* library, Api& into, std::string& error);

}  // namespace brontor::sdl
