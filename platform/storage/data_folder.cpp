#include "platform/storage/data_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/sdl/sdl_api.h"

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

// Earlier versions asked SDL for an organisation and an app both named Brontor, which put the
// files two folders deep. They move to the usual folder the first time it is empty.
void MoveEarlierFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path earlierParent = folder.parent_path() / "Brontor";
  const fs::path earlier = earlierParent / "Brontor";
  if (!fs::is_directory(earlier, error) || !fs::is_empty(folder, error) || error) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(earlier, error)) {
    fs::rename(entry.path(), folder / entry.path().filename(), error);
    if (error) {
      Log::Warning("could not move " + entry.path().string() + " into " + folder.string() + ": " + error.message());
      return;
    }
  }
  fs::remove(earlier, error);
  fs::remove(earlierParent, error);  // only if nothing else lives there
  Log::Info("moved the save files from " + earlier.string() + " to " + folder.string());
}

}  // namespace

std::string DataFolder::PerUserFolder() {
  // No organisation: SDL then gives the app's own folder directly under the per-user data home.
  std::string error;
  char* pref = sdl::Load(error) ? sdl::api.GetPrefPath("", "brontor") : nullptr;
  if (pref == nullptr) {
    if (error.empty()) error = sdl::api.GetError();
    Log::Warning("no per-user data folder (" + error + "); using the current folder");
    return ".";
  }
  std::string path = WithoutTrailingSlash(pref);
  sdl::api.free(pref);
  MoveEarlierFolder(path);
  return path;
}

void DataFolder::Set(std::string path) { Setting() = WithoutTrailingSlash(std::move(path)); }

const std::string& DataFolder::Path() {
  if (Setting().empty()) Setting() = PerUserFolder();
  return Setting();
}

bool DataFolder::Ensure() {
  std::error_code error;
  std::filesystem::create_directories(Path(), error);
  return !error && std::filesystem::is_directory(Path(), error);
}

}  // namespace brontor
