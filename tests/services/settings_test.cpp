#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/settings.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

// The documented file in the repository is exactly the defaults, so the two cannot drift apart.
TEST(SettingsTest, TheDocumentedFileHoldsTheDefaults) {
  test::LogCapture log;
  const Settings loaded = LoadSettings(BRONTOR_SETTINGS_TEMPLATE);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_TRUE(loaded == Settings{});
}

TEST(SettingsTest, EveryEntryCanBeChanged) {
  test::LogCapture log;
  const Settings s = ParseSettings(R"({
    "links": {"store": "https://s.test/app", "privacyPolicy": "https://p.test", "feedbackFormRegular": "http://r.test",
              "feedbackFormReturning": "https://b.test/form?x=1"},
    "adUnits": {"rewarded": "r-1", "interstitial": "i-2", "banner": "b-3"},
    "push": {"appId": "push-id"}, "attribution": {"appId": "att-id", "devKey": "key", "debug": true},
    "analytics": {"gameKey": "g", "secretKey": "k"},
    "rating": {"launches": 0, "customEvents": 10000, "days": 3650},
    "graphics": {"quality": "low"}
  })", "test");
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(s.links.store, "https://s.test/app");
  EXPECT_EQ(s.links.privacyPolicy, "https://p.test");
  EXPECT_EQ(s.links.feedbackFormRegular, "http://r.test");
  EXPECT_EQ(s.links.feedbackFormReturning, "https://b.test/form?x=1");
  EXPECT_EQ(s.adUnits.rewarded, "r-1");
  EXPECT_EQ(s.adUnits.interstitial, "i-2");
  EXPECT_EQ(s.adUnits.banner, "b-3");
  EXPECT_EQ(s.push.appId, "push-id");
  EXPECT_EQ(s.attribution.appId, "att-id");
  EXPECT_EQ(s.attribution.devKey, "key");
  EXPECT_TRUE(s.attribution.debug);
  EXPECT_EQ(s.analytics.gameKey, "g");
  EXPECT_EQ(s.analytics.secretKey, "k");
  EXPECT_EQ(s.rating.launches, 0);
  EXPECT_EQ(s.rating.customEvents, 10000);
  EXPECT_EQ(s.rating.days, 3650);
  EXPECT_EQ(s.graphics.quality, GraphicsQuality::Low);
}

// One bad entry among good ones: one line naming it, its default kept, the good one taken.
TEST(SettingsTest, ABadValueLogsOneLineAndKeepsTheDefault) {
  struct Case {
    const char* entry;
    const char* json;
    const char* named;
  };
  const Case cases[] = {
      {"rating.days", R"({"rating": {"days": -1}})", "\"rating.days\""},
      {"rating.launches", R"({"rating": {"launches": "5"}})", "\"rating.launches\""},
      {"rating.customEvents", R"({"rating": {"customEvents": 2.5}})", "\"rating.customEvents\""},
      {"links.store", R"({"links": {"store": "ftp://store.test"}})", "\"links.store\""},
      {"links.privacyPolicy", R"({"links": {"privacyPolicy": "https://a b.test"}})", "\"links.privacyPolicy\""},
      {"links.feedbackFormRegular", R"({"links": {"feedbackFormRegular": "https://"}})", "\"links.feedbackFormRegular\""},
      {"adUnits.banner", R"({"adUnits": {"banner": ""}})", "\"adUnits.banner\""},
      {"push.appId", R"({"push": {"appId": 12}})", "\"push.appId\""},
      {"attribution.debug", R"({"attribution": {"debug": 1}})", "\"attribution.debug\""},
      {"graphics.quality", R"({"graphics": {"quality": "ultra"}})", "\"graphics.quality\""},
      {"links", R"({"links": "https://s.test"})", "\"links\""},
      {"links.stor", R"({"links": {"stor": "https://s.test"}})", "unknown entry \"links.stor\""},
  };
  for (const Case& c : cases) {
    std::string json = c.json;
    json.insert(json.size() - 1, R"(, "analytics": {"gameKey": "good"})");
    test::LogCapture log;
    const Settings s = ParseSettings(json, "settings.json");
    ASSERT_EQ(log.lines.size(), 1u) << c.entry;
    EXPECT_NE(log.lines[0].find(c.named), std::string::npos) << log.lines[0];
    Settings expected;
    expected.analytics.gameKey = "good";
    EXPECT_TRUE(s == expected) << c.entry;
  }
}

TEST(SettingsTest, TheLineSaysWhatIsExpectedAndWhatIsKept) {
  test::LogCapture log;
  ParseSettings(R"({"rating": {"days": 99999}})", "/data/settings.json");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0],
            "settings: \"rating.days\" in /data/settings.json must be a whole number from 0 to 3650, not 99999; keeping 3");
}

TEST(SettingsTest, AFileThatIsNotSettingsMeansTheDefaults) {
  for (const char* text : {"{\"links\": {", "[1, 2]", "\x01\x02", ""}) {
    test::LogCapture log;
    EXPECT_TRUE(ParseSettings(text, "settings.json") == Settings{}) << text;
    EXPECT_EQ(log.lines.size(), 1u) << text;
  }
  test::LogCapture log;
  EXPECT_TRUE(LoadSettings("/nonexistent/settings.json") == Settings{});
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace brontor
