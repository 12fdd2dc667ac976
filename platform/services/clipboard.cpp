#include "platform/services/clipboard.h"

#include "platform/core/log.h"

namespace brontor {

void Clipboard::SetText(const std::string& text) {
  last_ = text;
  std::string error;
  if (!Copy(text, error)) Log::Warning("could not copy to the clipboard: " + error);
}

}  // namespace brontor
