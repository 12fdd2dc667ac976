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
      {"", {}, false},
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
