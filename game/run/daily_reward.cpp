#include "game/run/daily_rewards.h"

#include "game/car/move_car.h"
#include "game/run/display_format.h"
#include "game/run/game_controller.h"
#include "game/state/global_variables.h"
#include "game/state/saturating.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/wall_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

constexpr int64_t kTicksPerDay = 24 * 60 * 60 * static_cast<int64_t>(DateTime::kTicksPerSecond);
// A date in year 1 has never been set: the first of year 2 is 365 days on.
constexpr uint64_t kYearTwoTicks = 365 * static_cast<uint64_t>(kTicksPerDay);

// The streak's reward buttons sit after the panel's first three children.
Object* RewardButtonOfDay(Object* panel, int64_t day) {
  if (!panel || day < 1 || day > 7) return nullptr;
  return panel->Child(static_cast<int>(2 + day));
}

void Colour(Object* o, Color c) {
  if (!o) return;
  if (auto* text = o->GetComponent<Text>()) text->color = c;
  if (auto* image = o->GetComponent<Image>()) image->color = c;
}

}  // namespace

DailyReward DailyRewardForDay(int day) { return day >= 1 && day <= 7 ? kDailyRewards[static_cast<size_t>(day - 1)] : kDailyRewards[0]; }

int64_t WholeDaysBetween(DateTime from, DateTime to) {
  return (static_cast<int64_t>(to.Ticks()) - static_cast<int64_t>(from.Ticks())) / kTicksPerDay;
}

DateTime LocalNow(const Engine& engine) {
  if (const WallClock* clock = engine.GetService<WallClock>()) return clock->Now();
  return DateTime::Now();
}

void GameController::CheckDailyReward() {
  using G = GlobalVariables;
  const DateTime now = LocalNow(GetEngine());
  if (G::dailyRewardDate.Ticks() < kYearTwoTicks) {
    G::dailyRewardDate = now;
    G::Save2();
  }
  Log::Debug("Current Date" + FormatDateTime(now));
  Log::Debug("Previous Date" + FormatDateTime(G::dailyRewardDate));
  const int64_t days = WholeDaysBetween(G::dailyRewardDate, now);
  Log::Debug("No Of days" + std::to_string(days));
  int64_t day = 0;
  if (days == 1) {
    Log::Debug("Inside Days");
    day = static_cast<int64_t>(G::continuousDays) + 1;
    if (day >= 8) day = 1;
  } else if (days >= 2) {
    Log::Debug("Inside day greater than >1");
    day = 1;
  }
  if (day != 0) {
    if (DailyRewardPanel) DailyRewardPanel->SetActive(true);
    pendingStep = StreakStep{now, static_cast<int32_t>(day)};
    EnableRewardButton(RewardButtonOfDay(DailyRewardPanel.Get(), day));
  }
  const bool open = !G::feedback && !laterClicked;
  if (days <= 30 && open && G::sessionCount >= 2 && G::sessionCount % 10 == 0) ShowFeedbackPrompt(true);
  if (days >= 7 && open && G::sessionCount <= 3 && G::level >= 2) ShowFeedbackPrompt(false);
}

void GameController::EnableRewardButton(Object* G) {
  if (!G) return;
  if (auto* button = G->GetComponent<Button>()) button->SetInteractable(true);
  Colour(G->Child(0), Color::Black());
  Colour(G->Child(2), Color::Black());
  Colour(G->Child(1), Color::White());
}

// Pays the step found at scene start, and only that one, once; the streak is stored with it.
void GameController::OnDailyRewardClicked(int n) {
  using G = GlobalVariables;
  if (!pendingStep || pendingStep->day != n) return;
  const StreakStep step = *pendingStep;
  pendingStep.reset();
  const DailyReward reward = DailyRewardForDay(n);
  G::coins = SaturatingAdd(G::coins, reward.coins);
  G::diamonds = SaturatingAdd(G::diamonds, reward.diamonds);
  if (reward.coins && totalCoinsText) totalCoinsText->text = FormatCoins(G::coins);
  if (reward.diamonds && mc && mc->DiamondText) mc->DiamondText->text = FormatF0(static_cast<float>(G::diamonds));
  if (DailyRewardPanel) DailyRewardPanel->SetActive(false);
  G::continuousDays = step.day;
  G::dailyRewardDate = step.date;
  G::Save();
  G::Save2();
  SetUpgradeText();
}

}  // namespace brontor
