#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/core/preferences.h"

namespace brontor {

// Preferences kept as a small JSON object in one file, rewritten atomically on every change so
// that an answer given just before the app is killed is not lost. A damaged file is kept as
// `<file>.bad` and the store starts empty.
class FilePreferences final : public Preferences {
 public:
  // The file is read at once; it need not exist.
  explicit FilePreferences(std::string path);
  // The usual place: "preferences.json" in the persistent data folder.
  static std::string DefaultPath();

  bool HasKey(const std::string& key) const override;
  // A key holding the other type reads as the fallback, as the platform stores do.
  int GetInt(const std::string& key, int fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void Save() override;

 private:
  void Load();

  std::string path_;
  std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace brontor
