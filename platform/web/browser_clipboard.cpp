#include "platform/web/browser_clipboard.h"

extern "C" int brontor_page_copy(const char* text);  // browser_page.js

namespace brontor {

bool BrowserClipboard::Copy(const std::string& text, std::string& error) {
  if (brontor_page_copy(text.c_str()) != 0) return true;
  error = "this page has no clipboard (browsers offer it to secure pages only)";
  return false;
}

}  // namespace brontor
