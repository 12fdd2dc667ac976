// Playing on when the save files cannot be written: a full disk, or a data folder that is not
// one. The old files stay, the player is told once, and the game goes on.
#include "tests/spine/run_end_fixture.h"

#include <algorithm>

#include "game/scene/save_notice.h"
#include "platform/storage/save_access.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using G = GlobalVariables;

class NoStorageTest : public RunEndTest {
 protected:
  ~NoStorageTest() override { SaveAccess::Reset(); }
  Json Refused(const Json& request) {
    Json a = Json::parse(channel_->HandleLine(request.dump()));
    EXPECT_EQ(a["ok"], false) << request.dump() << " -> " << a.dump();
    return a;
  }
  static size_t Count(const std::vector<std::string>& lines, const std::string& text) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

TEST_F(NoStorageTest, AStoreThatCannotBeWrittenKeepsTheOldFileAndThePlayGoesOn) {
  Ask({{"cmd", "set"}, {"field", "coins"}, {"value", 5}});
  Ask({{"cmd", "save"}, {"record", 1}});
  Ask({{"cmd", "set"}, {"field", "coins"}, {"value", 9}});
  test::LogCapture log;
  {
    test::FileSizeLimit full(64);  // a disk with no room for a save
    Json a = Refused({{"cmd", "save"}, {"record", 1}});
    EXPECT_NE(a["error"].get<std::string>().find("cannot write"), std::string::npos) << a.dump();
  }
  EXPECT_EQ(Count(log.lines, "not stored"), 1u);
  EXPECT_EQ(Count(log.lines, "playerInfo.dat"), 1u);
  Drive();
  Step(30);
  EXPECT_EQ(State()["car"]["enabled"], true);
  EXPECT_EQ(Ask({{"cmd", "load"}, {"record", 1}})["loaded"], true);
  EXPECT_EQ(State()["globals"]["coins"], 5) << "the old file is intact";
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(NoStorageTest, ADataFolderPathThatIsAFileSaysSoOnceAndThePlayGoesOnWithoutSaving) {
  const std::string file = dir_.string() + "-file";
  test::WriteBytes(file, {'n', 'o', 't', 'e', 's'});
  options_.dataDir = file;
  test::LogCapture log;
  Relaunch();
  Step(1);
  EXPECT_EQ(Count(log.lines, "progress will not be saved"), 1u);
  EXPECT_EQ(Count(log.lines, "is a file, not a folder"), 1u);
  EXPECT_EQ(Count(log.lines, "not stored"), 0u) << "the stores of the launch are silent";
  EXPECT_EQ(Count(log.lines, "preferences"), 0u);
  Json notice = Ui("SaveNotice");
  EXPECT_TRUE(notice["active"].get<bool>());
  EXPECT_EQ(notice["text"], SaveNotice::kText);
  Json a = Refused({{"cmd", "save"}, {"record", 2}});
  EXPECT_NE(a["error"].get<std::string>().find("not saved"), std::string::npos) << a.dump();
  // Nothing keeps the consent answer on such a device, so the dialog asks at every launch.
  Ask({{"cmd", "click"}, {"object", "AcceptButton"}});
  // The game plays a level to its end, stores and all.
  Drive();
  FinishLevel();
  Step(static_cast<int>(SaveNotice::kShownSeconds * 30));
  EXPECT_FALSE(Ui("SaveNotice")["active"].get<bool>()) << "it goes after a few seconds";
  Ask({{"cmd", "reload"}});
  Step(1);
  EXPECT_FALSE(Ui("SaveNotice")["active"].get<bool>()) << "once per launch";
  EXPECT_EQ(Count(log.lines, "progress will not be saved"), 1u);
  EXPECT_EQ(test::ReadBytes(file), (std::vector<uint8_t>{'n', 'o', 't', 'e', 's'}));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace brontor
