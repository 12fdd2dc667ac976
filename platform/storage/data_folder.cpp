#include "platform/storage/data_folder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"

namespace brontor {
namespace {

std::string& Setting() {
  static std::string path;
  return path;
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string PlatformFolder() {
  char* pref = SDL_GetPrefPath("Brontor", "Brontor");
  if (pref == nullptr) {
    Log::Warning(std::string("no per-user data folder (") + SDL_GetError() + "); using the current folder");
    return ".";
  }
  std::string path = pref;
  SDL_free(pref);
  return WithoutTrailingSlash(std::move(path));
}

}  // namespace

void DataFolder::Set(std::string path) { Setting() = WithoutTrailingSlash(std::move(path)); }

const std::string& DataFolder::Path() {
  if (Setting().empty()) Setting() = PlatformFolder();
  return Setting();
}

bool DataFolder::Ensure() {
  std::error_code error;
  std::filesystem::create_directories(Path(), error);
  return !error && std::filesystem::is_directory(Path(), error);
}

}  // namespace brontor
