#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace brontor {

// The share button: a screenshot of the game and a short invitation, through the system's
// share sheet.
class NativeShareScript : public ComponentT<NativeShareScript> {
 public:
  static constexpr const char* kSubject = "Brontor Game";
  static constexpr const char* kInvitation = "Check out this retro inspired 8bit car smashing game?";

  void ScreenshotNShare();
  Routine TakeScreenshot();
  // The share text: the invitation, a line break and the store link.
  static std::string ShareText(const std::string& storeLink);

 private:
  void ShareNow(const std::string& path);
};

}  // namespace brontor
