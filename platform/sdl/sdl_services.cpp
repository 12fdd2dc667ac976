#include "platform/sdl/sdl_services.h"

#include <SDL.h>

namespace brontor {

bool SdlUrlOpener::OpenInBrowser(const std::string& url, std::string& error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

bool SdlClipboard::Copy(const std::string& text, std::string& error) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

}  // namespace brontor
