#include "platform/services/desktop_rating.h"

#include <ctime>

#include "platform/core/log.h"

namespace brontor {
namespace {
constexpr const char* kLaunches = "RatingLaunches";
constexpr const char* kCustomEvents = "RatingCustomEvents";
constexpr const char* kFirstDay = "RatingFirstDay";
constexpr const char* kAnswered = "RatingAnswered";
}  // namespace

int64_t LocalDayNumber() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The local calendar date read as if it were UTC midnight: whole days since 1970-01-01.
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  return static_cast<int64_t>(timegm(&local)) / 86400;
}

DesktopRating::DesktopRating(Preferences& prefs, const Settings& settings, UrlOpener& urls, ServiceCallbacks& callbacks,
                             std::function<int64_t()> today)
    : prefs_(prefs),
      conditions_(settings.rating),
      storeLink_(settings.links.store),
      urls_(urls),
      callbacks_(callbacks),
      today_(std::move(today)) {
  // The desktop's store writes every change at once, so a launch costs one write and no Save.
  if (!prefs_.HasKey(kFirstDay)) prefs_.SetInt(kFirstDay, static_cast<int>(today_()));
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
  const int64_t days = today_() - prefs_.GetInt(kFirstDay);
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
  prefs_.SetInt(kFirstDay, static_cast<int>(today_()));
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
