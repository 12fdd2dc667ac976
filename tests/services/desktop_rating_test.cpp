/*
 * Drives DesktopRating without a window: the tests choose the thresholds, the minute and the
 * answer, while a counting view and a recording URL opener show the result. Each Launch builds a
 * new service over the same preferences, so counts carry over until Forget removes the file. The
 * closed callback arrives only through callbacks.Deliver().
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/services/desktop_rating.h"
#include "platform/storage/file_preferences.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

class CountingView : public RatingPromptView {
 public:
  int shows = 0;
  void ShowRatingPrompt() override { ++shows; }
};

// Launches of the desktop rating service over one preference file, on a day the test chooses.
class DesktopRatingTest : public ::testing::Test {
 protected:
  DesktopRatingTest() { Forget(); }

  // A first launch again: nothing stored.
  void Forget() {
    // The service goes before the preferences it was built over, and the file before they are
    // opened anew, so nothing old is read back.
    rating.reset();
    std::filesystem::remove(folder.File("preferences.json"));
    prefs = std::make_unique<FilePreferences>(folder.File("preferences.json"));
  }

  // Clearing the view makes view.shows count this launch alone. The clock is read through a
  // lambda, so a later change to minutes reaches a running service.
  DesktopRating& Launch(int launches, int customEvents, int days) {
    settings.rating = {launches, customEvents, days};
    settings.links.store = "https://store.test/brontor";
    view = CountingView{};
    rating = std::make_unique<DesktopRating>(*prefs, settings, urls, callbacks, [this] { return minutes; });
    rating->SetView(&view);
    return *rating;
  }
  // Asks as the scene start does; true when the prompt showed.
  bool Ask() {
    const int before = view.shows;
    rating->ShowIfConditionsMet([this] { ++closed; });
    return view.shows > before;
  }

  test::TempFolder folder;
  std::unique_ptr<FilePreferences> prefs;
  Settings settings;
  NullUrlOpener urls;
  ServiceCallbacks callbacks;
  CountingView view;
  // Declared after the objects it is given, so it is destroyed before them.
  std::unique_ptr<DesktopRating> rating;
  int64_t minutes = 29000000;  // some day in 2025
  int closed = 0;
};

TEST_F(DesktopRatingTest, ShowsOnceLaunchesCustomEventsAndDaysAllReachTheSettings) {
  Launch(2, 0, 0);
  EXPECT_FALSE(Ask()) << "first launch of two";
  Launch(2, 0, 0);
  EXPECT_TRUE(Ask());

  Forget();
  Launch(1, 2, 0).IncreaseCustomEvents();
  EXPECT_FALSE(Ask()) << "one custom event of two";
  // No relaunch is needed: a refused request does not use up the launch's one prompt.
  rating->IncreaseCustomEvents();
  EXPECT_TRUE(Ask());
}

// Whole days of 24 hours, not calendar dates: a launch late at night and one early the day after
// are not a day apart.
TEST_F(DesktopRatingTest, DaysCountFromTheFirstLaunch) {
  Launch(1, 0, 3);
  EXPECT_FALSE(Ask());
  // 4319 minutes, one short of three days; the next step makes it 4320, and reaching the limit is
  // enough.
  minutes += 3 * 24 * 60 - 1;
  Launch(1, 0, 3);
  EXPECT_FALSE(Ask());
  minutes += 1;
  Launch(1, 0, 3);
  EXPECT_TRUE(Ask());
}

TEST_F(DesktopRatingTest, LaterStartsTheCountAgainAndClosesOnTheGameThread) {
  Launch(2, 0, 0);
  Launch(2, 0, 0);
  ASSERT_TRUE(Ask());
  EXPECT_FALSE(Ask()) << "one prompt at a time";
  rating->Answer(RatingAnswer::Later);
  EXPECT_EQ(closed, 0) << "the closed callback waits for the frame's service callbacks";
  callbacks.Deliver();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Ask()) << "once per launch";
  Launch(2, 0, 0);
  EXPECT_FALSE(Ask()) << "the count started again";
  Launch(2, 0, 0);
  EXPECT_TRUE(Ask());
  EXPECT_TRUE(urls.Opened().empty());
}

TEST_F(DesktopRatingTest, RateOpensTheStoreAndNoThanksEndsItForGood) {
  for (RatingAnswer answer : {RatingAnswer::Rate, RatingAnswer::Never}) {
    Forget();
    Launch(1, 0, 0);
    ASSERT_TRUE(Ask());
    rating->Answer(answer);
    for (int i = 0; i < 3; ++i) {
      Launch(1, 0, 0);
      EXPECT_FALSE(Ask());
    }
    // The player can still ask for it.
    rating->ShowNow();
    EXPECT_EQ(view.shows, 1);
  }
  // Forget keeps the opener's list, so this one address covers both answers: only Rate opened the
  // store.
  EXPECT_EQ(urls.Opened(), std::vector<std::string>{"https://store.test/brontor"});
}

TEST_F(DesktopRatingTest, APromptWhoseViewGoesIsClosed) {
  Launch(1, 0, 0);
  rating->ClearView(&view);
  EXPECT_FALSE(Ask()) << "nothing to show it on";
  rating->SetView(&view);
  ASSERT_TRUE(Ask());
  // Losing the view counts as closing, so whoever waits for the closed callback still gets it.
  rating->ClearView(&view);
  EXPECT_FALSE(rating->PromptOpen());
  callbacks.Deliver();
  EXPECT_EQ(closed, 1);
}

TEST_F(DesktopRatingTest, AForcedPromptHasNoClosedCallback) {
  Launch(100, 100, 100);
  rating->ShowNow();
  EXPECT_EQ(view.shows, 1);
  rating->Answer(RatingAnswer::Later);
  callbacks.Deliver();
  EXPECT_EQ(closed, 0);
  // A forced prompt is counted in shown as well.
  EXPECT_EQ(rating->GetRecord().forced, 1);
  EXPECT_EQ(rating->GetRecord().shown, 1);
}

}  // namespace
}  // namespace brontor
