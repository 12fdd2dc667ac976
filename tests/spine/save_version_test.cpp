#include "tests/spine/progression_fixture.h"

namespace brontor {
namespace {

using SaveVersionTest = ProgressionTest;

TEST_F(SaveVersionTest, AFirstLaunchWritesTheVersionFileWithVersionZero) {
  EXPECT_TRUE(std::filesystem::exists(dir_ / "playerInfo3.dat"));
  Set("gameVersion", 2);
  ASSERT_TRUE(Load(3));
  EXPECT_EQ(Globals()["gameVersion"], 0);
}

TEST_F(SaveVersionTest, RecordsWithoutAVersionFileAreDiscardedAtTheNextLaunch) {
  Set("coins", 500);
  Set("level", 7);
  Save(1);
  Save(2);
  std::filesystem::remove(dir_ / "playerInfo3.dat");
  // What a new launch holds before it loads anything.
  GlobalVariables::ResetToInitialValues();
  Reload();
  EXPECT_FALSE(Load(1));
  Json g = Globals();
  EXPECT_EQ(g["coins"], 0);
  EXPECT_EQ(g["level"], 1);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "playerInfo3.dat"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "playerInfo.dat.bad")) << "kept for recovery by hand";
}

// A version file that is there but cannot be read is no sign of an earlier release: the level
// and the coins stay, scene load after scene load.
TEST_F(SaveVersionTest, AVersionFileThatIsALinkToNothingKeepsTheRecords) {
  Set("coins", 500);
  Set("level", 7);
  Save(1);
  std::filesystem::remove(dir_ / "playerInfo3.dat");
  std::filesystem::create_symlink(dir_ / "gone.dat", dir_ / "playerInfo3.dat");
  GlobalVariables::ResetToInitialValues();
  Reload();
  Reload();
  Json g = Globals();
  EXPECT_EQ(g["coins"], 500);
  EXPECT_EQ(g["level"], 7);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "playerInfo3.dat"));
}

TEST_F(SaveVersionTest, VersionOneBecomesTwoAndShowsTheControlChoiceOnce) {
  Set("gameVersion", 1);
  Save(3);
  Reload();
  EXPECT_TRUE(Shown("ControlOptionPanel"));
  EXPECT_EQ(State()["timeScale"], 0.0);
  Set("gameVersion", 0);
  ASSERT_TRUE(Load(3));
  EXPECT_EQ(Globals()["gameVersion"], 2);
  Click("SwipeButton");
  Reload();
  EXPECT_FALSE(Shown("ControlOptionPanel"));
}

}  // namespace
}  // namespace brontor
