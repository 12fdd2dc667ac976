#pragma once

#include "platform/services/clipboard.h"
#include "platform/services/haptics.h"
#include "platform/services/url_opener.h"

namespace brontor {

// The desktop's own browser, through SDL.
class SdlUrlOpener final : public UrlOpener {
 protected:
  bool OpenInBrowser(const std::string& url, std::string& error) override;
};

// The desktop's clipboard, through SDL (needs the window's video subsystem).
class SdlClipboard final : public Clipboard {
 protected:
  bool Copy(const std::string& text, std::string& error) override;
};

// The desktop's vibration: the rumble of every open gamepad, one pulse as long as the pattern
// and as strong as its blow. Without a gamepad it only records.
class SdlRumble final : public Haptics {
 protected:
  void Vibrate(HapticPattern pattern) override;
};

}  // namespace brontor
