#pragma once

#include "platform/services/clipboard.h"

namespace brontor {

// The page's clipboard (the browser's asynchronous clipboard, offered to secure pages). A copy
// the browser turns down later (no recent tap) is logged on the page's console.
class BrowserClipboard final : public Clipboard {
 protected:
  bool Copy(const std::string& text, std::string& error) override;
};

}  // namespace brontor
