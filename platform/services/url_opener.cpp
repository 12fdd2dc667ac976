#include "platform/services/url_opener.h"

#include "platform/core/log.h"

namespace brontor {

void UrlOpener::Open(const std::string& url) {
  constexpr size_t kKept = 64;
  if (opened_.size() >= kKept) opened_.erase(opened_.begin());
  opened_.push_back(url);
  Log::Info("Opening " + url);
  std::string error;
  if (!OpenInBrowser(url, error)) Log::Warning("could not open " + url + " in the browser: " + error);
}

}  // namespace brontor
