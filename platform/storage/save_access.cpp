#include "platform/storage/save_access.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace brontor {

SaveAccess::Status& SaveAccess::State() {
  static Status status;
  return status;
}

bool SaveAccess::CheckFolder(const std::string& folder, std::string& reason) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
    reason = "the data folder " + folder + " is a file, not a folder";
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    reason = "the data folder " + folder + " cannot be made (" + error.message() + ")";
    return false;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    reason = "the data folder " + folder + " cannot be written (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

void SaveAccess::CheckAtLaunch() {
  Reset();
  std::string reason;
  if (CheckFolder(DataFolder::Path(), reason)) return;
  State().reason = reason;
  Log::Error("save: progress will not be saved: " + reason);
}

bool SaveAccess::TakeNotice() {
  if (!StoresOff() || State().noticeTaken) return false;
  State().noticeTaken = true;
  return true;
}

}  // namespace brontor
