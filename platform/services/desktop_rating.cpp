#include "platform/services/desktop_rating.h"


#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/wall_clock.h"

namespace brontor {
namespace {
constexpr const char* kLaunches = "RatingLaunches";
constexpr const char* kCustomEvents = "RatingCustomEvents";
constexpr const char* kFirstLaunch = "RatingFirstLaunch";
constexpr int64_t kMinutesPerDay = 24 * 60;
constexpr const char* kAnswered = "RatingAnswered";
}  // namespace

int64_t MinutesNow(const Engine& engine) {
  const WallClock* clock = engine.GetService<WallClock>();
  const DateTime now = clock ? clock->Now() : DateTime::Now();
  // Ticks count from 0001-01-01; the store keeps 32-bit numbers, so minutes from 1970 it is.
  constexpr int64_t kMinutesTo1970 = 719162LL * 24 * 60;
  return static_cast<int64_t>(now.Ticks() / (DateTime::kTicksPerSecond * 60)) - kMinutesTo1970;
}

DesktopRating::DesktopRating(Preferences& prefs, const Settings& settings, UrlOpener& urls, ServiceCallbacks& callbacks,
                             std::function<int64_t()> minutesNow)
    : prefs_(prefs),
      conditions_(settings.rating),
      storeLink_(settings.links.store),
      urls_(urls),
      callbacks_(callbacks),
      minutesNow_(std::move(minutesNow)) {
  // The desktop's store writes every change at once, so a launch costs one write and no Save.
  if (!prefs_.HasKey(kFirstLaunch)) prefs_.SetInt(kFirstLaunch, static_cast<int>(minutesNow_()));
  prefs_.SetInt(kLaunches, prefs_.GetInt(kLaunches) + 1);
}

void DesktopRating::SetView(RatingPromptView* view) { view_ = view; }

void DesktopRating::ClearView(RatingPromptView* view) {
  if (view_ != view) return;
  view_ = nullptr;
  if (open_) Close();
}

bool DesktopRating::Due() const {
  if (prefs_.GetInt(kAnswered) == 1 || shownThisLaunch_) return false;
  // Whole days of 24 hours since the first launch.
  const int64_t days = (minutesNow_() - prefs_.GetInt(kFirstLaunch)) / kMinutesPerDay;
  return prefs_.GetInt(kLaunches) >= conditions_.launches && prefs_.GetInt(kCustomEvents) >= conditions_.customEvents &&
         days >= conditions_.days;
}

bool DesktopRating::Open(std::function<void()> onClosed) {
  if (!view_ || open_) return false;
  open_ = true;
  shownThisLaunch_ = true;
  onClosed_ = std::move(onClosed);
  view_->ShowRatingPrompt();
  return true;
}

bool DesktopRating::ShowWhenDue(std::function<void()> onClosed) { return Due() && Open(std::move(onClosed)); }

bool DesktopRating::ShowAlways() { return Open(nullptr); }

void DesktopRating::CountCustomEvent() { prefs_.SetInt(kCustomEvents, prefs_.GetInt(kCustomEvents) + 1); }

void DesktopRating::RestartCount() {
  prefs_.SetInt(kLaunches, 0);
  prefs_.SetInt(kCustomEvents, 0);
  prefs_.SetInt(kFirstLaunch, static_cast<int>(minutesNow_()));
}

void DesktopRating::Answer(RatingAnswer answer) {
  if (!open_) return;
  switch (answer) {
    case RatingAnswer::Rate:
      prefs_.SetInt(kAnswered, 1);
      urls_.Open(storeLink_);
      break;
    case RatingAnswer::Later: RestartCount(); break;
    case RatingAnswer::Never: prefs_.SetInt(kAnswered, 1); break;
  }
  Close();
}

void DesktopRating::Close() {
  open_ = false;
  callbacks_.Post(std::move(onClosed_));
  onClosed_ = nullptr;
}

}  // namespace brontor
