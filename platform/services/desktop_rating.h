#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/preferences.h"
#include "platform/services/rating.h"
#include "platform/services/service_callbacks.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"

namespace brontor {

enum class RatingAnswer { Rate, Later, Never };

// What shows the prompt on screen: the game scene's panel, which answers with
// DesktopRating::Answer.
class RatingPromptView {
 public:
  virtual ~RatingPromptView() = default;
  virtual void ShowRatingPrompt() = 0;
};

// The desktop's rating service: an in-game prompt. It keeps its counters in the preference
// store ("RatingLaunches", "RatingCustomEvents", "RatingFirstLaunch", "RatingAnswered") and shows
// the prompt when the launches, the custom events and the whole days (of 24 hours) since the
// first launch have all
// reached the settings' numbers, at most once per launch, and never again once the player has
// rated or said no. "Later" starts the count again. "Rate" opens the store link.
class DesktopRating final : public RatingService {
 public:
  // minutesNow: the local time in minutes since 1970 (MinutesNow). Counts this launch.
  DesktopRating(Preferences& prefs, const Settings& settings, UrlOpener& urls, ServiceCallbacks& callbacks,
                std::function<int64_t()> minutesNow);

  // The scene's prompt registers itself as it is built and leaves as it goes; a prompt that is
  // open when its view goes counts as closed without an answer.
  void SetView(RatingPromptView* view);
  void ClearView(RatingPromptView* view);
  // The player's choice; closes the prompt.
  void Answer(RatingAnswer answer);
  bool PromptOpen() const { return open_; }

 protected:
  bool ShowWhenDue(std::function<void()> onClosed) override;
  bool ShowAlways() override;
  void CountCustomEvent() override;

 private:
  bool Due() const;
  bool Open(std::function<void()> onClosed);
  void Close();
  void RestartCount();

  Preferences& prefs_;
  Settings::Rating conditions_;
  std::string storeLink_;
  UrlOpener& urls_;
  ServiceCallbacks& callbacks_;
  std::function<int64_t()> minutesNow_;
  RatingPromptView* view_ = nullptr;
  std::function<void()> onClosed_;
  bool open_ = false;
  bool shownThisLaunch_ = false;
};

// The local time in minutes since 1970: on the engine's wall clock where one is registered (tests
// and the automation channel move it), else on the device clock.
int64_t MinutesNow(const Engine& engine);

}  // namespace brontor
