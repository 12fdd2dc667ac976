#include <gtest/gtest.h>

#include "platform/services/player_settings.h"
#include "platform/storage/file_preferences.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

// A change is in the store as soon as it is made: the next launch (a new store on the same
// file) reads every one of them back.
TEST(PlayerSettingsTest, EveryChoiceIsStoredAtOnceAndReadAtTheNextLaunch) {
  test::TempFolder folder;
  const std::string file = folder.File("preferences.json");
  {
    FilePreferences store(file);
    PlayerSettings settings(&store);
    EXPECT_TRUE(settings.Values() == PlayerSettingsValues{});
    const uint64_t before = settings.Revision();
    settings.SetMusicVolume(0.35f);
    settings.SetEffectsVolume(2.0f);
    settings.SetQuality(GraphicsQuality::Medium);
    settings.SetVibration(false);
    settings.SetReduceMotion(true);
    settings.SetReduceFlashing(true);
    settings.SetLargeText(true);
    EXPECT_EQ(settings.Revision(), before + 7);
    EXPECT_FLOAT_EQ(settings.Values().effectsVolume, 1.0f);
  }
  FilePreferences store(file);
  PlayerSettings settings(&store, GraphicsQuality::High);
  const PlayerSettingsValues& v = settings.Values();
  EXPECT_FLOAT_EQ(v.musicVolume, 0.35f);
  EXPECT_FLOAT_EQ(v.effectsVolume, 1.0f);
  EXPECT_EQ(v.quality, GraphicsQuality::Medium);
  EXPECT_FALSE(v.vibration);
  EXPECT_TRUE(v.reduceMotion);
  EXPECT_TRUE(v.reduceFlashing);
  EXPECT_TRUE(v.largeText);
}

// A player who never chose a quality plays at the one the settings file names.
TEST(PlayerSettingsTest, WithoutAChoiceTheQualityIsTheSettingsFilesOne) {
  test::TempFolder folder;
  FilePreferences store(folder.File("preferences.json"));
  EXPECT_EQ(PlayerSettings(&store, GraphicsQuality::Low).Values().quality, GraphicsQuality::Low);
  EXPECT_EQ(PlayerSettings(nullptr, GraphicsQuality::High).Values().quality, GraphicsQuality::High);
}

// Each entry the game cannot use logs one line naming it and reads as its default; the entries
// beside it are still taken.
TEST(PlayerSettingsTest, AnEntryTheGameCannotUseLogsOneLineAndKeepsItsDefault) {
  struct Case {
    const char* key;
    bool asText;
    int number;
    const char* text;
  };
  const Case cases[] = {
      {PlayerSettings::kMusicVolumeKey, false, 101, ""},
      {PlayerSettings::kEffectsVolumeKey, false, -1, ""},
      {PlayerSettings::kMusicVolumeKey, true, 0, "50"},
      {PlayerSettings::kVibrationKey, false, 2, ""},
      {PlayerSettings::kReduceMotionKey, true, 0, "yes"},
      {PlayerSettings::kLargeTextKey, false, -2147483647 - 1, ""},
      {PlayerSettings::kQualityKey, true, 0, "ultra"},
      {PlayerSettings::kQualityKey, false, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    test::TempFolder folder;
    FilePreferences store(folder.File("preferences.json"));
    if (c.asText)
      store.SetString(c.key, c.text);
    else
      store.SetInt(c.key, c.number);
    store.SetInt(PlayerSettings::kReduceFlashingKey, 1);
    test::LogCapture log;
    PlayerSettings settings(&store, GraphicsQuality::Auto);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(c.key), std::string::npos) << log.lines[0];
    PlayerSettingsValues expected;
    expected.reduceFlashing = true;
    EXPECT_TRUE(settings.Values() == expected);
  }
}

}  // namespace
}  // namespace brontor
