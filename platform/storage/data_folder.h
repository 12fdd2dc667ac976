#pragma once

#include <string>

namespace brontor {

// The persistent data folder: the process-wide place for save files, preferences and
// screenshots. The app sets it from its command line; tests point it at a temporary folder.
// Without a setting it is the platform's per-user folder for this app, created on first use.
class DataFolder {
 public:
  // Paths are used without a trailing slash, so that file names starting with "/" append.
  static void Set(std::string path);
  static const std::string& Path();
  // Creates the folder (and its parents) if missing; false if that fails.
  static bool Ensure();
  // The platform's per-user folder for this app (~/.local/share/brontor on Linux), created if
  // missing. Saves kept where earlier versions kept them (…/Brontor/Brontor) move into it.
  static std::string PerUserFolder();
};

}  // namespace brontor
