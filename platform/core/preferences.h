#pragma once

#include <string>

namespace brontor {

// The platform's key-value store of integers and strings, kept in the persistent data folder.
// Registered as an engine service by the app; storage provides the file-backed one.
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Writes the store out; setters may also write at once.
  virtual void Save() = 0;
};

}  // namespace brontor
