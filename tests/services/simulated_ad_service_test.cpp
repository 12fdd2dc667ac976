#include "platform/services/simulated_ad_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

// The service alone on an engine with the services' callback queue, frames of a tenth of a
// second; every delivered event is written down in order.
class SimulatedAdServiceTest : public ::testing::Test {
 protected:
  SimulatedAdServiceTest() {
    Log::SetQuiet(true);
    engine.AddSystem(&callbacks);
    engine.AddSystem(&service);
  }

  std::unique_ptr<Ad> Listen(std::unique_ptr<Ad> ad) {
    AdEvents& on = ad->events;
    on.loaded = [this] { heard.push_back("loaded"); };
    on.failedToLoad = [this](const std::string&) { heard.push_back("failedToLoad"); };
    on.opening = [this] { heard.push_back("opening"); };
    on.failedToShow = [this](const std::string&) { heard.push_back("failedToShow"); };
    on.earnedReward = [this] { heard.push_back("earnedReward"); };
    on.closed = [this] { heard.push_back("closed"); };
    return ad;
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) engine.RunFrame(0.1f);
  }
  using Heard = std::vector<std::string>;

  Engine engine;
  ServiceCallbacks callbacks;
  SimulatedAdService service{callbacks};
  Heard heard;
};

TEST_F(SimulatedAdServiceTest, ALoadTakesAMomentAndItsEventArrivesInTheFrame) {
  auto ad = Listen(service.CreateRewardedAd("unit"));
  ad->Load({});
  EXPECT_EQ(service.StateOf(AdFormat::Rewarded), AdState::Loading);
  Seconds(0.9f);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(heard.empty());
  Seconds(0.1f);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_TRUE(heard.empty()) << "the event waits for the queue's turn in the next frame";
  Seconds(0.1f);
  EXPECT_EQ(heard, Heard{"loaded"});
  ad->Show();
  EXPECT_EQ(heard, Heard{"loaded"}) << "never from inside the call";
  Seconds(0.1f);
  EXPECT_EQ(heard, (Heard{"loaded", "opening"}));
}

TEST_F(SimulatedAdServiceTest, ModesDecideLoadsWhenTheyComeDue) {
  auto ad = Listen(service.CreateInterstitial("unit"));
  service.SetMode(SimulatedAdMode::Never);
  ad->Load({});
  Seconds(5);
  EXPECT_EQ(service.StateOf(AdFormat::Interstitial), AdState::Loading);
  service.SetMode(SimulatedAdMode::Ready);
  Seconds(0.2f);
  EXPECT_EQ(heard, Heard{"loaded"}) << "a load held back completes once the mode allows";
  service.SetMode(SimulatedAdMode::Fail);
  ad->Show();
  ad->Load({});
  Seconds(1.1f);
  EXPECT_EQ(heard, (Heard{"loaded", "failedToShow", "failedToLoad"}));
  EXPECT_EQ(service.StateOf(AdFormat::Interstitial), AdState::None);
}

TEST_F(SimulatedAdServiceTest, TheRewardNeedsTheWholeCountdown) {
  // Seconds watched before the close, and what the game hears.
  const std::pair<float, Heard> cases[] = {
      {2, {"opening", "closed"}},
      {5.1f, {"opening", "earnedReward", "closed"}},
  };
  for (const auto& [watched, expected] : cases) {
    auto ad = Listen(service.CreateRewardedAd("unit"));
    ad->Load({});
    Seconds(1.1f);
    heard.clear();
    ad->Show();
    Seconds(watched);
    EXPECT_TRUE(service.AdShown(AdFormat::Rewarded));
    service.CloseShownAd();
    Seconds(0.2f);
    EXPECT_EQ(heard, expected) << watched;
    EXPECT_FALSE(service.AdShown(AdFormat::Rewarded));
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is spent";
  }
}

TEST_F(SimulatedAdServiceTest, AnInterstitialClosesOnlyAfterAMoment) {
  auto ad = Listen(service.CreateInterstitial("unit"));
  ad->Load({});
  Seconds(1);
  ad->Show();
  Seconds(1);
  service.CloseShownAd();
  Seconds(0.1f);
  EXPECT_TRUE(service.AdShown(AdFormat::Interstitial));
  Seconds(1);
  service.CloseShownAd();
  Seconds(0.2f);
  EXPECT_EQ(heard, (Heard{"loaded", "opening", "closed"}));
}

TEST_F(SimulatedAdServiceTest, AnAdLetGoOfHearsNothingMoreAndAHandlerMayReplaceItsOwnAd) {
  auto first = Listen(service.CreateRewardedAd("unit"));
  first->Load({});
  first.reset();
  Seconds(1.5f);
  EXPECT_TRUE(heard.empty());
  std::unique_ptr<Ad> ad = Listen(service.CreateRewardedAd("unit"));
  ad->events.loaded = [&] {
    heard.push_back("loaded");
    ad = Listen(service.CreateRewardedAd("unit"));
    ad->Load({});
  };
  ad->Load({});
  Seconds(1.1f);
  EXPECT_EQ(heard, Heard{"loaded"});
  EXPECT_EQ(service.StateOf(AdFormat::Rewarded), AdState::Loading);
  EXPECT_EQ(service.Ledger().requests.size(), 3u);
}

// A session of hundreds of levels keeps its record, and so the channel's state, small: only
// the most recent requests and consent calls are kept, oldest first.
TEST_F(SimulatedAdServiceTest, TheLedgerKeepsTheMostRecentEntriesOnly) {
  auto ad = service.CreateInterstitial("unit");
  for (int i = 0; i < 500; ++i) {
    AdRequest request;
    request.extras["n"] = std::to_string(i);
    ad->Load(request);
    service.ForwardConsent({"Network", "consent", std::to_string(i)});
  }
  const AdLedger& ledger = service.Ledger();
  ASSERT_LE(ledger.requests.size(), 64u);
  ASSERT_FALSE(ledger.requests.empty());
  EXPECT_EQ(ledger.requests.back().request.extras.at("n"), "499");
  EXPECT_EQ(ledger.requests.front().request.extras.at("n"), std::to_string(500 - ledger.requests.size()));
  ASSERT_LE(ledger.consent.size(), 64u);
  EXPECT_EQ(ledger.consent.back().value, "499");
}

}  // namespace
}  // namespace brontor
