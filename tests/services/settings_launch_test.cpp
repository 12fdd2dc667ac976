#include "tests/services/services_fixture.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

class SettingsLaunchTest : public ServicesTest {};

// The file is read once, as the game starts, into the settings the components look up (the ad
// gateway takes its ad units there); a value the game cannot use costs one log line and nothing
// else.
TEST_F(SettingsLaunchTest, TheSettingsFileIsReadAtLaunch) {
  WriteFile("settings.json", R"({
    // ads
    "adUnits": {"rewarded": "unit-r", "interstitial": "unit-i", "banner": "unit-b"},
    "rating": {"days": "soon"}
  })");
  test::LogCapture log;
  Launch();
  const Settings& settings = SettingsOf(host_->GetEngine());
  EXPECT_EQ(settings.adUnits.rewarded, "unit-r");
  EXPECT_EQ(settings.adUnits.interstitial, "unit-i");
  EXPECT_EQ(settings.adUnits.banner, "unit-b");
  EXPECT_EQ(settings.rating.days, Settings{}.rating.days);
  int settingsLines = 0;
  for (const std::string& line : log.lines) settingsLines += line.starts_with("settings: ");
  EXPECT_EQ(settingsLines, 1);
  EXPECT_TRUE(Shown("FirstPanel")) << "the game started as usual";
}

}  // namespace
}  // namespace brontor
