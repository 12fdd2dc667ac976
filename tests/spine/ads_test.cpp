#include "game/state/global_variables.h"
#include "platform/core/preferences.h"
#include "tests/spine/run_end_fixture.h"

namespace brontor {
namespace {

class AdsTest : public RunEndTest {
 protected:
  void StoreConsent(const std::string& value) {
    GetEngine().GetService<Preferences>()->SetString("ConsentSwitch", value);
  }
  // A rewarded ad closed early and an interstitial closed: each is loaded again.
  void CloseOneOfEach() {
    Drive();
    ReachOffer();
    Click("ContinueButton");
    Step(2);
    Click("RewardedAdClose");
    Step(2);
    Click("PlayAgainButton");
    Step(70);
    Click("InterstitialAdClose");
    Step(2);
  }
};

TEST_F(AdsTest, ConsentIsForwardedToEveryNetworkAndRefusalMarksEveryRequest) {
  // Stored answer, what each network is told, whether requests ask for non-personalised ads.
  struct Case {
    std::string stored;
    std::vector<std::string> told;
    bool npa;
  };
  const Case cases[] = {
      {"false",
       {"AdColony gdprRequired true", "AdColony consentString 0", "AppLovin hasUserConsent false",
        R"(InMobi consentObject {"gdpr_consent_available":"false","gdpr":"0"})", "IronSource consent false",
        "myTarget userConsent false", "Tapjoy userConsent 0", "GdprFlagNetwork gdprConsent false",
        "Vungle consentStatus denied"},
       true},
      {"true",
       {"AdColony gdprRequired true", "AdColony consentString 1", "AppLovin hasUserConsent true",
        R"(InMobi consentObject {"gdpr_consent_available":"true","gdpr":"1"})", "IronSource consent true",
        "myTarget userConsent true", "Tapjoy userConsent 1", "GdprFlagNetwork gdprConsent true",
        "Vungle consentStatus accepted"},
       false},
      // Not answered yet: nothing is told, and no ad is personalised before the player accepts.
      {"", {}, true},
  };
  for (const Case& c : cases) {
    Relaunch("ready", true);
    if (!c.stored.empty()) StoreConsent(c.stored);
    Relaunch();
    CloseOneOfEach();
    Json ads = Ads();
    std::vector<std::string> told;
    for (auto& call : ads["consent"])
      told.push_back(call["network"].get<std::string>() + " " + call["setting"].get<std::string>() + " " +
                     call["value"].get<std::string>());
    EXPECT_EQ(told, c.told) << c.stored;
    // The three first loads and the two reloads after the closes.
    std::vector<std::string> formats;
    for (auto& r : ads["requests"]) {
      formats.push_back(r["format"]);
      const Json none = Json::object(), npa = {{"npa", "1"}};
      EXPECT_EQ(r["extras"], c.npa ? npa : none) << c.stored;
    }
    EXPECT_EQ(formats, (std::vector<std::string>{"rewarded", "interstitial", "banner", "rewarded", "interstitial"}))
        << c.stored;
  }
}

// Turning the switch off holds from the very next request and reaches every network at once;
// turning it on again waits for the next launch.
TEST_F(AdsTest, ARefusalHoldsFromTheVeryNextRequest) {
  auto lastCallTo = [this](const std::string& network) {
    Json last;
    const Json calls = Ads()["consent"];
    for (const Json& call : calls)
      if (call["network"] == network) last = call["value"];
    return last;
  };
  auto extrasOfLast = [this](size_t count) {
    std::vector<Json> extras;
    const Json requests = Ads()["requests"];
    for (size_t i = requests.size() - count; i < requests.size(); ++i) extras.push_back(requests[i]["extras"]);
    return extras;
  };
  const Json none = Json::object(), npa = {{"npa", "1"}};
  StoreConsent("true");
  Relaunch();
  PastTheGuidedRun();
  EXPECT_EQ(lastCallTo("AppLovin"), "true");
  EXPECT_EQ(extrasOfLast(3), std::vector<Json>(3, none));
  Click("ConsentButton");
  Click("ConsentPanel/Card/Switch");
  EXPECT_EQ(lastCallTo("AppLovin"), "false") << "told at once, before any request";
  EXPECT_EQ(lastCallTo("Vungle"), "denied");
  Click("OkButton");
  CloseOneOfEach();
  EXPECT_EQ(extrasOfLast(2), std::vector<Json>(2, npa));
  Click("ConsentButton");
  Click("ConsentPanel/Card/Switch");
  Click("OkButton");
  CloseOneOfEach();
  EXPECT_EQ(extrasOfLast(2), std::vector<Json>(2, npa)) << "an acceptance counts from the next launch";
  Relaunch();
  EXPECT_EQ(extrasOfLast(3), std::vector<Json>(3, none));
}

// A switch turned on and left without OK is no answer: the dialog asks again, and nobody is told.
TEST_F(AdsTest, ConsentSwitchedOnButNotConfirmedIsNoConsent) {
  Relaunch("ready", true);
  std::filesystem::remove(dir_ / "preferences.json");
  Relaunch();
  Click("NoButton");
  Click("ConsentPanel/Card/Switch");
  Relaunch();
  Json ads = Ads();
  EXPECT_TRUE(ads["consent"].empty()) << ads["consent"].dump();
  for (const Json& r : ads["requests"]) EXPECT_EQ(r["extras"], Json({{"npa", "1"}}));
}

TEST_F(AdsTest, EachLaunchCountsOneSessionOnTheStoredProgress) {
  // Progress from earlier launches.
  GlobalVariables::level = 6;
  GlobalVariables::coins = 321;
  GlobalVariables::Save();
  GlobalVariables::sessionCount = 4;
  GlobalVariables::currentCar = 2;
  GlobalVariables::isCarUnlocked[2] = true;
  GlobalVariables::swipeControl = false;
  GlobalVariables::Save2();
  Relaunch();
  // What the launch stored, read back from the file.
  GlobalVariables::ResetToInitialValues();
  ASSERT_EQ(Ask({{"cmd", "load"}, {"record", 2}})["loaded"], true);
  ASSERT_EQ(Ask({{"cmd", "load"}, {"record", 1}})["loaded"], true);
  Json g = State()["globals"];
  EXPECT_EQ(g["sessionCount"], 5);
  EXPECT_EQ(g["currentCar"], 2);
  EXPECT_EQ(g["isCarUnlocked"][2], true);
  EXPECT_EQ(g["swipeControl"], false);
  EXPECT_EQ(g["level"], 6);
  EXPECT_EQ(g["coins"], 321);
  Ask({{"cmd", "reload"}});
  Ask({{"cmd", "reload"}});
  EXPECT_EQ(State()["globals"]["sessionCount"], 5) << "reloads are not launches";
  Relaunch();
  g = State()["globals"];
  EXPECT_EQ(g["sessionCount"], 6);
  EXPECT_EQ(g["currentCar"], 2);
  EXPECT_EQ(g["coins"], 321);
}

TEST_F(AdsTest, TheBannerShowsForTheRunAndHidesAtEverySceneStart) {
  PastTheGuidedRun();
  Step(40);
  Json ads = Ads();
  EXPECT_EQ(ads["banner"], false) << "loaded, but hidden on the start screen";
  StartRun();
  Step(1);
  EXPECT_EQ(Ads()["banner"], true);
  EXPECT_TRUE(Shown("BannerAd"));
  Ask({{"cmd", "reload"}});
  Step(1);
  EXPECT_EQ(Ads()["banner"], false);
  EXPECT_FALSE(Shown("BannerAd"));
}

TEST_F(AdsTest, TheAdsCommandChangesTheServiceFromNowOn) {
  Ask({{"cmd", "ads"}, {"mode", "never"}});
  Step(60);
  EXPECT_EQ(Ads()["rewarded"], "loading");
  Json bad = Json::parse(channel_->HandleLine(R"({"cmd":"ads","mode":"sometimes"})"));
  EXPECT_EQ(bad["ok"], false);
  EXPECT_EQ(Ads()["mode"], "never");
  Ask({{"cmd", "ads"}, {"mode", "ready"}});
  Step(1);
  Json ads = Ads();
  EXPECT_EQ(ads["rewarded"], "ready");
  EXPECT_EQ(ads["interstitial"], "ready");
}

}  // namespace
}  // namespace brontor
