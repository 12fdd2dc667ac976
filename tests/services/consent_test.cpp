#include "tests/services/services_fixture.h"

namespace brontor {
namespace {

class ConsentTest : public ServicesTest {};

TEST_F(ConsentTest, AcceptStoresTrueAndNeverShowsTheDetailedPanel) {
  Launch();
  EXPECT_TRUE(Shown("FirstPanel"));
  EXPECT_FALSE(Shown("ConsentPanel"));
  Click("AcceptButton");
  EXPECT_EQ(Pref("ConsentSwitch"), "true");
  EXPECT_EQ(Pref("DialogShown"), 1);
  EXPECT_FALSE(Shown("FirstPanel"));
  EXPECT_FALSE(Shown("ConsentPanel"));
  Reload();
  Launch();
  EXPECT_FALSE(Shown("FirstPanel"));
  EXPECT_FALSE(Shown("ConsentPanel"));
  EXPECT_EQ(Pref("ConsentSwitch"), "true");
}

// The switch is off until the player turns it on: OK on an untouched switch refuses consent.
TEST_F(ConsentTest, NoThenOkWithoutTouchingTheSwitchStoresTheDefaultFalse) {
  Launch();
  EXPECT_TRUE(Pref("ConsentSwitch").is_null());
  Click("NoButton");
  EXPECT_FALSE(Shown("FirstPanel"));
  EXPECT_TRUE(Shown("ConsentPanel"));
  EXPECT_EQ(Pref("ConsentSwitch"), "false") << "stored as the switch became visible";
  EXPECT_TRUE(Shown("ConsentOffText"));
  EXPECT_FALSE(Shown("ConsentOnText"));
  EXPECT_TRUE(Pref("DialogShown").is_null());
  Click("OkButton");
  EXPECT_EQ(Pref("ConsentSwitch"), "false");
  EXPECT_EQ(Pref("DialogShown"), 1);
  EXPECT_FALSE(Shown("ConsentPanel"));
}

TEST_F(ConsentTest, AnUnansweredDialogComesBackAtTheNextSceneStart) {
  Launch();
  Click("NoButton");
  // Left without OK: the switch stored its position, but the dialog was never answered.
  Reload();
  EXPECT_TRUE(Shown("FirstPanel"));
  EXPECT_FALSE(Shown("ConsentPanel"));
  Launch();
  EXPECT_TRUE(Shown("FirstPanel"));
  EXPECT_EQ(Pref("ConsentSwitch"), "false");
}

// Reopening with the consent button shows the text of the stored value, whichever way it was
// stored and whatever the panel showed before.
TEST_F(ConsentTest, ReopeningShowsTheTextThatMatchesTheStoredValue) {
  struct Case {
    const char* name;
    std::vector<const char*> answer;  // clicks that answer the dialog
    bool on;
  };
  const Case cases[] = {
      {"accepted", {"AcceptButton"}, true},
      {"refused", {"NoButton", "OkButton"}, false},
      {"turned on", {"NoButton", "ConsentPanel/Card/Switch", "OkButton"}, true},
      {"turned on and off", {"NoButton", "ConsentPanel/Card/Switch", "ConsentPanel/Card/Switch", "OkButton"}, false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir_ / "preferences.json");
    Launch();
    for (const char* click : c.answer) Click(click);
    PastTheGuidedRun();
    for (bool relaunch : {false, true}) {
      if (relaunch) Launch();
      Click("ConsentButton");
      EXPECT_TRUE(Shown("ConsentPanel")) << c.name;
      EXPECT_EQ(Shown("ConsentOnText"), c.on) << c.name << (relaunch ? " after a relaunch" : "");
      EXPECT_EQ(Shown("ConsentOffText"), !c.on) << c.name << (relaunch ? " after a relaunch" : "");
      EXPECT_EQ(Pref("ConsentSwitch"), c.on ? "true" : "false") << c.name;
      Click("OkButton");
    }
  }
}

// The ad gateway reads an acceptance as it starts: the launch that asked tells no network that
// consent is given (a refusal it passes on at once), the next one forwards the answer to the
// networks and, while it is "false", asks for non-personalised ads.
TEST_F(ConsentTest, TheNextLaunchsAdGatewayForwardsTheStoredConsent) {
  struct Case {
    std::vector<const char*> answer;
    const char* appLovin;  // what one of the networks is told
    bool npa;
  };
  const Case cases[] = {
      {{"AcceptButton"}, "true", false},
      {{"NoButton", "OkButton"}, "false", true},
      {{"NoButton", "ConsentPanel/Card/Switch", "OkButton"}, "true", false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir_ / "preferences.json");
    Launch();
    for (const char* click : c.answer) Click(click);
    const Json asked = Ask({{"cmd", "state"}})["ads"]["consent"];
    for (const Json& call : asked) {
      if (call["network"] != "AppLovin") continue;
      EXPECT_EQ(call["value"], "false") << "the gateway started before the answer";
    }
    Launch();
    const Json ads = Ask({{"cmd", "state"}})["ads"];
    bool told = false;
    for (const Json& call : ads["consent"])
      told |= call["network"] == "AppLovin" && call["value"] == c.appLovin;
    EXPECT_TRUE(told) << ads["consent"].dump();
    const Json extras = c.npa ? Json{{"npa", "1"}} : Json::object();
    ASSERT_FALSE(ads["requests"].empty());
    for (const Json& request : ads["requests"]) EXPECT_EQ(request["extras"], extras) << request.dump();
  }
}

TEST_F(ConsentTest, ThePrivacyLinkOpensTheAddressOfTheSettings) {
  WriteFile("settings.json", R"({"links": {"privacyPolicy": "https://privacy.test/brontor"}})");
  Launch();
  Click("FirstPanel/Card/PrivacyPolicyButton");
  Click("NoButton");
  Click("ConsentPanel/Card/PrivacyPolicyButton");
  EXPECT_EQ(Services()["urls"], Json::array({"https://privacy.test/brontor", "https://privacy.test/brontor"}));
  EXPECT_TRUE(Shown("ConsentPanel")) << "the link leaves the choice open";
}

}  // namespace
}  // namespace brontor
