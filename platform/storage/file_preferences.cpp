/*
 * Keeps preferences in a map in memory and mirrors it to one JSON file. The constructor loads the
 * file once; the getters then answer from the map, and a change updates the map first and rewrites
 * the whole file after it. A store that fails is logged and not reported to the caller, so the map
 * can be ahead of the file until a later store succeeds.
 */
#include "platform/storage/file_preferences.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"
#include "platform/storage/save_access.h"

namespace brontor {

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) { Load(); }

std::string FilePreferences::DefaultPath() { return DataFolder::Path() + "/preferences.json"; }

void FilePreferences::Load() {
  std::vector<uint8_t> bytes;
  std::string error;
  const ReadResult result = ReadWholeFile(path_, bytes, error);
  // Normal before the first store, so nothing is logged and the map stays empty.
  if (result == ReadResult::Missing) return;
  if (result == ReadResult::Ok) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so ends in the damaged-file path below.
    const nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_object()) {
      for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
          values_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                   value.get<int64_t>() <= std::numeric_limits<int>::max()) {
          values_[key] = value.get<int>();
        } else {
          // The key is left out of the map, and Save writes nothing but the map, so the next store
          // drops it from the file as well.
          Log::Warning("preferences: ignoring key '" + key + "' of an unknown type in " + path_);
        }
      }
      return;
    }
    error = "not a JSON object";
  }
  if (result == ReadResult::Failed) {
    // What cannot be read cannot be kept; the stores leave it alone too.
    Log::Error("preferences: cannot read " + path_ + " (" + error + "); starting empty, and it will not be replaced");
    return;
  }
  // Reached for text that is not a JSON object and for a file that is too large. In the second
  // case `bytes` is empty, so a second link is the one way to keep the file.
  const bool kept = KeepDamagedCopy(path_, bytes);
  Log::Error("preferences: cannot read " + path_ + " (" + error + "); starting empty, " +
             (kept ? "old file kept as .bad" : "and no copy could be kept"));
}

bool FilePreferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int FilePreferences::GetInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value != nullptr ? *value : fallback;
}

std::string FilePreferences::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : fallback;
}

void FilePreferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Save();
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Save();
}

void FilePreferences::DeleteKey(const std::string& key) {
  // Deleting an absent key leaves the file untouched.
  if (values_.erase(key) != 0) Save();
}

void FilePreferences::Save() {
  // The data folder cannot take files this launch; that was said once, at launch.
  if (SaveAccess::StoresOff()) return;
  nlohmann::json doc = nlohmann::json::object();
  // The visitor hands each value over as its own type, so an int is written as a number and a
  // string as a string, which is how Load tells them apart.
  for (const auto& entry : values_) std::visit([&doc, &entry](const auto& v) { doc[entry.first] = v; }, entry.second);
  const std::string text = doc.dump(2) + "\n";
  std::string error;
  if (!WriteFileAtomically(path_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error))
    Log::Error("preferences: not stored (" + error + "); the previous file is kept");
}

}  // namespace brontor
