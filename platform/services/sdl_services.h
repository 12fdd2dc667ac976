#pragma once

#include "platform/services/url_opener.h"

namespace brontor {

// The desktop's own browser, through SDL.
class SdlUrlOpener final : public UrlOpener {
 protected:
  bool OpenInBrowser(const std::string& url, std::string& error) override;
};

}  // namespace brontor
