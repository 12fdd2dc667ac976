/*
 * Checks the daily streak reward and the feedback prompts that appear when the start scene loads.
 * The rule functions are tested directly, while the scene tests write stored progress, move the
 * automation channel's clock and reload, because the scene decides what to offer as it starts.
 * Progress lives both in memory and in numbered records, so tests of storage first overwrite the
 * value in memory and then load the record, which proves that the value came from disk. Clicks on
 * the panels then drive the game controller, and balances, labels and sent events are compared
 * afterwards.
 */
#include "tests/spine/progression_fixture.h"

#include <limits>

#include "game/run/daily_rewards.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"

namespace brontor {
namespace {

class DailyRewardTest : public ProgressionTest {
 protected:
  // The last streak step was at new year; the scene starts `hours` later.
  void StartAfter(int64_t hours, int continuousDays) {
    Set("dailyRewardDate", LocalDate(kNewYear));
    Set("continuousDays", continuousDays);
    // A negative `hours` works too: the product is taken signed, and its cast wraps so that the
    // unsigned sum lands before new year. With -5 the scene starts five hours earlier than the
    // last step.
    StoreAndStartAt(kNewYear + static_cast<uint64_t>(hours * static_cast<int64_t>(kHour)));
  }
  // Both records are saved before the reload so that the new scene starts from the values just
  // set, and the clock is moved before it because the streak is judged at the scene's start.
  void StoreAndStartAt(uint64_t ticks) {
    Save(1);
    Save(2);
    ClockAt(ticks);
    Reload();
  }
  // Level 2's control choice stands above the other panels; a player answers it first.
  void ChooseControlsFirst() {
    // Does nothing when the panel is not up, so a test can call it without knowing whether the
    // choice was already made.
    if (Shown("ControlOptionPanel")) Click("SwipeButton");
  }
  static std::string Day(int day) { return "DailyRewardPanel/Day" + std::to_string(day); }
  // The one enabled reward button, 0 when none.
  int EnabledDay() {
    int enabled = 0;
    // Goes through all seven days instead of stopping at the first enabled one, so that a second
    // one is reported.
    for (int day = 1; day <= 7; ++day)
      if (Interactable(Day(day))) {
        EXPECT_EQ(enabled, 0) << "two days enabled";
        enabled = day;
      }
    return enabled;
  }
  GameController& Controller() { return *GetEngine().FindObjectOfType<GameController>(); }
};

TEST(DailyRewardRuleTest, WholeDaysCountUnitsOfTwentyFourHours) {
  constexpr uint64_t kHour = 36000000000ull, kStart = 638396640000000000ull;
  // Part days are cut off towards zero, also backwards: -1 hour is 0 days and -25 hours is -1,
  // where rounding down would give -1 and -2.
  const std::pair<int64_t, int64_t> cases[] = {{0, 0}, {23, 0}, {24, 1}, {47, 1}, {48, 2}, {25 * 24, 25}, {-1, 0}, {-25, -1}};
  for (auto [hours, days] : cases) {
    const DateTime from = DateTime::FromTicks(kStart, DateTime::Kind::Local);
    const DateTime to = DateTime::FromTicks(static_cast<uint64_t>(static_cast<int64_t>(kStart) + hours * static_cast<int64_t>(kHour)),
                                            DateTime::Kind::Local);
    EXPECT_EQ(WholeDaysBetween(from, to), days) << hours;
  }
  // Days outside 1 to 7 pay what day 1 pays, as the entries for 8 and 0 show.
  const std::pair<int, DailyReward> rewards[] = {{1, {500, 0}}, {2, {0, 10}},  {3, {1000, 0}}, {4, {2000, 0}}, {5, {0, 20}},
                                                 {6, {5000, 0}}, {7, {0, 50}}, {8, {500, 0}},   {0, {500, 0}}};
  for (auto [day, reward] : rewards) {
    EXPECT_EQ(DailyRewardForDay(day).coins, reward.coins) << day;
    EXPECT_EQ(DailyRewardForDay(day).diamonds, reward.diamonds) << day;
  }
}

TEST_F(DailyRewardTest, TheChannelsClockIsSetOrMovedAndRunsOnWithTheSteppedFrames) {
  Json now = Ask({{"cmd", "clock"}, {"set", LocalDate(kNewYear)}})["now"];
  EXPECT_EQ(now, LocalDate(kNewYear));
  Step(30);
  // An hour in ticks divided by 3600 is one second in ticks.
  EXPECT_EQ(Ask({{"cmd", "clock"}})["now"], LocalDate(kNewYear + kHour / 3600)) << "one second of frames";
  now = Ask({{"cmd", "clock"}, {"advance", 3600}})["now"];
  EXPECT_EQ(now, LocalDate(kNewYear + kHour + kHour / 3600));
  now = Ask({{"cmd", "clock"}, {"set", Json{{"ticks", 5}, {"kind", "Utc"}}}})["now"];
  EXPECT_EQ(now, (Json{{"ticks", 5}, {"kind", "Utc"}}));
  // The clock stands at 5 ticks here, so going back 60 seconds would pass zero; it stops at 0
  // instead.
  EXPECT_EQ(Ask({{"cmd", "clock"}, {"advance", -60}})["now"]["ticks"], 0) << "never before year 1";
  // Refused are a bare number as the time, a word as the advance, and a set and an advance in one
  // command.
  for (const Json& bad : {Json{{"cmd", "clock"}, {"set", 5}}, Json{{"cmd", "clock"}, {"advance", "soon"}},
                          Json{{"cmd", "clock"}, {"advance", 1}, {"set", LocalDate(kNewYear)}}}) {
    Json a = Json::parse(channel_->HandleLine(bad.dump()));
    EXPECT_FALSE(a["ok"].get<bool>()) << bad.dump();
  }
}

TEST_F(DailyRewardTest, TheFirstCheckEverStartsTheStreakClockAndStoresIt) {
  // Zero ticks stand for a streak that has never been checked.
  Set("dailyRewardDate", Json{{"ticks", 0}, {"kind", "Unspecified"}});
  Set("continuousDays", 0);
  StoreAndStartAt(kNewYear + 5 * kHour);
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  // Clears the date in memory again, so the value compared below can only come from record 2.
  Set("dailyRewardDate", Json{{"ticks", 0}, {"kind", "Unspecified"}});
  ASSERT_TRUE(Load(2));
  EXPECT_EQ(Globals()["dailyRewardDate"], LocalDate(kNewYear + 5 * kHour));
}

TEST_F(DailyRewardTest, TheStreakDayFollowsTheHoursSinceTheLastStep) {
  struct Case {
    int64_t hours;
    int daysBefore;
    int offered;  // 0: no panel
    int coins, diamonds;
  };
  // One whole day since the last step moves the streak on, two or more restart it at day 1, and
  // less than one offers nothing. So 25 hours after day 6 offers day 7, 49 hours after day 3
  // offers day 1, and 30 hours after day 7 wraps round to day 1. A clock set back 5 hours also
  // counts as 0 days.
  const Case cases[] = {{23, 1, 0, 0, 0},  {25, 1, 2, 0, 10}, {49, 3, 1, 500, 0},
                        {25, 6, 7, 0, 50}, {30, 7, 1, 500, 0}, {-5, 2, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    Set("coins", 0);
    Set("diamonds", 0);
    StartAfter(c.hours, c.daysBefore);
    ASSERT_EQ(Shown("DailyRewardPanel"), c.offered != 0);
    EXPECT_EQ(Globals()["dailyRewardDate"], LocalDate(kNewYear)) << "an uncollected step changes nothing stored";
    if (!c.offered) continue;
    ASSERT_EQ(EnabledDay(), c.offered);
    EXPECT_EQ(Ui(Day(c.offered) + "/DayText")["color"], Json::array({0, 0, 0, 1}));
    EXPECT_EQ(Ui(Day(c.offered) + "/Icon")["color"], Json::array({1, 1, 1, 1}));
    Click(Day(c.offered));
    EXPECT_FALSE(Shown("DailyRewardPanel"));
    Json g = Globals();
    EXPECT_EQ(g["coins"], c.coins);
    EXPECT_EQ(g["diamonds"], c.diamonds);
    // Each offered case pays either coins or diamonds, so the non-zero one picks the label to
    // read; only coins carry the dollar sign.
    EXPECT_EQ(TextOf(c.coins ? "totalCoinsText" : "DiamondText"),
              c.coins ? "$" + std::to_string(c.coins) : std::to_string(c.diamonds));
    // Balance and streak step are on disk together.
    Set("coins", 1);
    Set("continuousDays", 0);
    ASSERT_TRUE(Load(1));
    ASSERT_TRUE(Load(2));
    g = Globals();
    EXPECT_EQ(g["coins"], c.coins);
    EXPECT_EQ(g["continuousDays"], c.offered);
    // The new step is dated by the clock, not by a multiple of 24 hours, so the next day is
    // counted from the time of this one.
    EXPECT_EQ(g["dailyRewardDate"], LocalDate(kNewYear + static_cast<uint64_t>(c.hours) * kHour));
  }
}

// Other stores of record 2 (the control choice, the garage, the gift box) come while a step
// waits; none of them may store the step before its reward is paid.
TEST_F(DailyRewardTest, AnUncollectedStepIsNeverStoredAndIsPaidOnlyOnce) {
  StartAfter(25, 1);
  ASSERT_EQ(Controller().PendingRewardDay(), 2);
  Save(2);
  ASSERT_TRUE(Load(2));
  EXPECT_EQ(Globals()["continuousDays"], 1);
  EXPECT_EQ(Globals()["dailyRewardDate"], LocalDate(kNewYear));
  Reload();
  ASSERT_EQ(EnabledDay(), 2) << "the same step is offered again";
  // Calls the handler directly, past the disabled button. Day 5 would pay 20 diamonds, so a wrong
  // payment would show.
  Controller().OnDailyRewardClicked(5);
  EXPECT_EQ(Globals()["diamonds"], 0) << "only the day on offer pays";
  Click(Day(2));
  // A second call for the same day must leave the 10 diamonds as they are, not make them 20.
  Controller().OnDailyRewardClicked(2);
  EXPECT_EQ(Globals()["diamonds"], 10);
  EXPECT_EQ(Controller().PendingRewardDay(), 0);
}

TEST_F(DailyRewardTest, ARewardFillsTheBalanceUpToTheLargestInt) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Streak day before, the balance rewarded, the day's reward.
  const std::pair<int, const char*> cases[] = {{5, "coins"}, {6, "diamonds"}};
  for (auto [before, balance] : cases) {
    SCOPED_TRACE(balance);
    // One below the limit, so day 6's 5000 coins or day 7's 50 diamonds would overflow if simply
    // added.
    Set(balance, kMax - 1);
    StartAfter(25, before);
    Click(Day(before + 1));
    EXPECT_EQ(Globals()[balance], kMax);
    Set(balance, 0);
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(Globals()[balance], kMax);
  }
}

TEST_F(DailyRewardTest, CoinsFromTheRewardRedrawTheUpgradeButtons) {
  Set("coins", 0);
  // Two whole days break the streak, so day 1 with its 500 coins is offered.
  StartAfter(49, 1);
  const char* speed = "UpgradePanel/SpeedUpgrade/SpeedUpgradeButton";
  ASSERT_FALSE(Interactable(speed));
  Click(Day(1));
  // No reload lies between the click and this check, so collecting the reward itself has to
  // refresh the button.
  EXPECT_TRUE(Interactable(speed));
}

TEST_F(DailyRewardTest, FeedbackPromptsFindRegularAndReturningPlayers) {
  struct Case {
    int sessions, level;
    int64_t days;
    const char* shown;  // "Engaged", "Disengaged" or nullptr
  };
  // Every tenth session, not every fifth: 5 and 15 ask nothing.
  const Case cases[] = {{10, 1, 0, "Engaged"},    {12, 1, 0, nullptr},       {20, 3, 1, "Engaged"},
                        {5, 1, 0, nullptr},       {15, 2, 1, nullptr},
                        {10, 2, 31, nullptr},     {3, 2, 8, "Disengaged"},   {4, 2, 8, nullptr},
                        {3, 1, 8, nullptr},       {1, 2, 6, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sessions) + " sessions, level " + std::to_string(c.level) + ", " +
                 std::to_string(c.days) + " days");
    Set("sessionCount", c.sessions);
    Set("level", c.level);
    // Reads off the events sent so far, so that the check below sees those of this start.
    Events();
    StartAfter(c.days * 24, 1);
    EXPECT_EQ(Shown("FeedbackPanel"), c.shown != nullptr);
    // The null test comes first because a std::string must not be built from a null pointer.
    EXPECT_EQ(Shown("FeedbackPanel/Engaged"), c.shown && std::string(c.shown) == "Engaged");
    EXPECT_EQ(Shown("FeedbackPanel/Disengaged"), c.shown && std::string(c.shown) == "Disengaged");
    if (c.shown) {
      const std::string event = std::string("FeedbackPanel") + c.shown + "Opened";
      EXPECT_TRUE(Sent(Events(), event, 1)) << event;
    }
  }
}

// The day that can be collected says so on its tile, with a claim button of its own that
// collects it; no other day has one.
TEST_F(DailyRewardTest, TheDaysTileCarriesAClaimButtonThatCollectsIt) {
  StartAfter(25, 1);
  Step(1);
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(Shown(Day(day) + "/Claim"), day == 2) << day;
  EXPECT_EQ(TextOf(Day(2) + "/Claim/Label"), "CLAIM");
  Click(Day(2) + "/Claim");
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  EXPECT_EQ(Globals()["diamonds"], 10);
}

TEST_F(DailyRewardTest, LaterPutsEitherPromptOffUntilTheNextLaunch) {
  for (int sessions : {10, 3}) {
    SCOPED_TRACE(sessions);
    // This flag is static and outlives a reload, so the first pass would otherwise keep the second
    // prompt from showing.
    GameController::laterClicked = false;
    Set("sessionCount", sessions);
    Set("level", 2);
    // Session 10 with no time away brings the regular player's prompt; session 3 after 8 days
    // brings the returning player's.
    StartAfter(sessions == 10 ? 0 : 8 * 24, 1);
    ASSERT_TRUE(Shown("FeedbackPanel"));
    ChooseControlsFirst();
    Events();
    Click("FeedbackPanel/LaterButton");
    EXPECT_FALSE(Shown("FeedbackPanel"));
    EXPECT_TRUE(Sent(Events(), "FeedbackPanelLaterClicked", 1));
    Reload();
    EXPECT_FALSE(Shown("FeedbackPanel"));
  }
}

TEST_F(DailyRewardTest, SendingFeedbackOpensTheFormForThatPlayerAndEndsThePrompts) {
  // Held by reference, so `back()` gives the newest address after each click.
  const std::vector<std::string>& opened = host_->GetServices().Urls().Opened();
  Set("sessionCount", 3);
  Set("level", 2);
  StartAfter(8 * 24, 1);
  ChooseControlsFirst();
  Click("FeedbackPanel/SendButton");
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), SettingsOf(GetEngine()).links.feedbackFormReturning);
  // Sending sets this flag, which ends the prompts; it is cleared to let the second kind of player
  // be asked.
  Set("feedback", false);
  Set("sessionCount", 10);
  StartAfter(0, 1);
  ChooseControlsFirst();
  Events();
  Click("FeedbackPanel/SendButton");
  EXPECT_EQ(opened.back(), SettingsOf(GetEngine()).links.feedbackFormRegular);
  EXPECT_FALSE(Shown("FeedbackPanel"));
  EXPECT_TRUE(Sent(Events(), "FeedbackPanelEngagedSent", 1));
  // Cleared in memory only, so finding it true after the load shows that sending stored it in
  // record 2.
  Set("feedback", false);
  ASSERT_TRUE(Load(2));
  EXPECT_EQ(Globals()["feedback"], true);
  Reload();
  EXPECT_FALSE(Shown("FeedbackPanel"));
}

}  // namespace
}  // namespace brontor
