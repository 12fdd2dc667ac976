#include "platform/sdl/sdl_services.h"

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

}  // namespace brontor
