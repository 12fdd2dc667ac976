#include "platform/sdl/sdl_services.h"

#include <numeric>

#include "platform/sdl/sdl_api.h"

namespace brontor {

bool SdlUrlOpener::OpenInBrowser(const std::string& url, std::string& error) {
  if (!sdl::Load(error)) return false;
  if (sdl::api.OpenURL(url.c_str()) == 0) return true;
  error = sdl::api.GetError();
  return false;
}

bool SdlClipboard::Copy(const std::string& text, std::string& error) {
  if (!sdl::Load(error)) return false;
  if (sdl::api.SetClipboardText(text.c_str()) == 0) return true;
  error = sdl::api.GetError();
  return false;
}

void SdlRumble::Vibrate(HapticPattern pattern) {
  std::string error;
  if (!sdl::Load(error)) return;
  const std::vector<int>& timings = HapticTimings(pattern);
  const int ms = std::accumulate(timings.begin(), timings.end(), 0);
  const float strength = HapticStrength(pattern);
  const auto low = static_cast<Uint16>(strength * 0xFFFF);
  const auto high = static_cast<Uint16>(strength * 0xA000);
  // A gamepad the input opened answers to its instance id; others are not ours to shake.
  for (int i = 0, n = sdl::api.NumJoysticks(); i < n; ++i)
    if (SDL_GameController* pad = sdl::api.GameControllerFromInstanceID(sdl::api.JoystickGetDeviceInstanceID(i)))
      sdl::api.GameControllerRumble(pad, low, high, static_cast<Uint32>(ms));
}

}  // namespace brontor
