#pragma once

#include <string>
#include <vector>

namespace brontor {

// Opens web addresses in the system's browser (the privacy policy, the feedback forms, the
// store). Every implementation keeps the addresses it was asked to open, so the automation
// channel and tests can see them.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  void Open(const std::string& url);
  // Oldest first; only the most recent ones are kept.
  const std::vector<std::string>& Opened() const { return opened_; }

 protected:
  // False when the platform could not open it; Open logs why.
  virtual bool OpenInBrowser(const std::string& url, std::string& error) = 0;

 private:
  std::vector<std::string> opened_;
};

// Leaves the process alone: headless runs and tests only record what would have opened.
class NullUrlOpener final : public UrlOpener {
 protected:
  bool OpenInBrowser(const std::string& url, std::string& error) override { return true; }
};

}  // namespace brontor
