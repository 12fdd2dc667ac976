#pragma once

#include <string>

namespace brontor {

// The system clipboard. Every implementation keeps the last text it was given.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  void SetText(const std::string& text);
  const std::string& LastText() const { return last_; }

 protected:
  // False when the platform refused; SetText logs why.
  virtual bool Copy(const std::string& text, std::string& error) = 0;

 private:
  std::string last_;
};

// Headless runs and tests: nothing leaves the process.
class NullClipboard final : public Clipboard {
 protected:
  bool Copy(const std::string& text, std::string& error) override { return true; }
};

}  // namespace brontor
