/*
 * Checks that preferences reach their JSON file with each change and that a file without a JSON
 * object is kept as ".bad" while the store starts empty. A restart is played by opening a second
 * FilePreferences on the same path.
 */
#include <gtest/gtest.h>

#include "platform/storage/file_preferences.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

TEST(FilePreferencesTest, ConsentKeysSurviveARestart) {
  test::TempFolder folder;
  const std::string path = folder.File("preferences.json");
  {
    FilePreferences prefs(path);
    EXPECT_FALSE(prefs.HasKey("DialogShown"));
    EXPECT_EQ(prefs.GetInt("DialogShown"), 0);
    prefs.SetString("ConsentSwitch", "true");
    prefs.SetInt("DialogShown", 1);
  }
  FilePreferences again(path);
  EXPECT_EQ(again.GetString("ConsentSwitch"), "true");
  EXPECT_EQ(again.GetInt("DialogShown"), 1);
  // A key of the other type reads as the fallback.
  EXPECT_EQ(again.GetInt("ConsentSwitch", -1), -1);
  EXPECT_EQ(again.GetString("DialogShown", "none"), "none");
  again.DeleteKey("ConsentSwitch");
  // `again` is still alive here, so the deletion must already be on disk.
  EXPECT_FALSE(FilePreferences(path).HasKey("ConsentSwitch"));
}

TEST(FilePreferencesTest, DamagedFileStartsEmptyAndIsKept) {
  test::TempFolder folder;
  const std::string path = folder.File("preferences.json");
  // An object cut short, valid JSON that is not an object, and bytes that are not JSON.
  for (const std::string& junk : {std::string("{\"DialogShown\": 1"), std::string("[1, 2]"), std::string("\x01\x02")}) {
    test::WriteBytes(path, std::vector<uint8_t>(junk.begin(), junk.end()));
    test::LogCapture log;
    FilePreferences prefs(path);
    EXPECT_FALSE(prefs.HasKey("DialogShown")) << junk;
    EXPECT_EQ(log.lines.size(), 1u) << junk;
    const std::vector<uint8_t> kept = test::ReadBytes(path + ".bad");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), junk);
    // A store that began with a damaged file must still be able to save over it.
    prefs.SetInt("DialogShown", 1);
    EXPECT_EQ(FilePreferences(path).GetInt("DialogShown"), 1);
  }
}

}  // namespace
}  // namespace brontor
