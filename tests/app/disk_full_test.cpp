// The real game on a small file system of its own (a tmpfs in a private mount namespace): filled
// up, and made read-only. Skipped where the system allows no such namespace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/save_records.h"
#include "tests/test_folder.h"

namespace brontor {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t Count(const std::vector<std::string>& lines, const std::string& text) {
  size_t n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

// Two launches of the game on one tmpfs; between them, `between` runs in the shell (fill the disk,
// make it read-only). What each launch answered and logged, and the save files after, are kept.
class DiskFullTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("unshare --user --map-root-user --mount true >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "no private mount namespace here (unshare --user --mount is refused)";
    host_ = TestFolder("brontor_disk");
    fs::remove_all(host_);
    fs::create_directories(host_ / "mnt");
  }
  void TearDown() override {
    std::error_code ec;
    if (!host_.empty()) fs::remove_all(host_, ec);
  }

  void Launches(const std::string& first, const std::string& between, const std::string& second) {
    std::ofstream(host_ / "in1.txt") << first;
    std::ofstream(host_ / "in2.txt") << second;
    const std::string h = host_.string(), d = (host_ / "mnt").string(), exe = BRONTOR_EXE;
    std::ostringstream script;
    script << "set -e; mount -t tmpfs -o size=256k tmpfs " << d << "; mkdir " << d << "/data; "
           << "run() { " << exe << " --headless --drive --seed 1 --data-dir " << d << "/data < " << h << "/in$1.txt > " << h
           << "/out$1.txt 2> " << h << "/err$1.txt; }; "
           << "run 1; " << between << "; run 2; "
           << "cp " << d << "/data/playerInfo.dat " << h << "/after.dat; ls -a " << d << "/data > " << h << "/ls.txt";
    std::ofstream(host_ / "script.sh") << script.str();
    const std::string command = "unshare --user --map-root-user --mount sh " + h + "/script.sh";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  int StoredCoins() {
    std::ifstream in(host_ / "after.dat", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    PlayerData record;
    std::string error;
    EXPECT_TRUE(Decode(bytes, record, error)) << error;
    return record.coins;
  }
  Json Answer(int launch, size_t line) {
    std::vector<std::string> lines = Lines(host_ / ("out" + std::to_string(launch) + ".txt"));
    EXPECT_LT(line, lines.size());
    return line < lines.size() ? Json::parse(lines[line]) : Json();
  }
  std::vector<std::string> Errors(int launch) { return Lines(host_ / ("err" + std::to_string(launch) + ".txt")); }

  fs::path host_;
};

// The first launch also answers the consent dialog, which would otherwise take the later taps.
const char* kStoreFive =
    "{\"cmd\":\"set\",\"field\":\"coins\",\"value\":5}\n"
    "{\"cmd\":\"save\",\"record\":1}\n"
    "{\"cmd\":\"click\",\"object\":\"AcceptButton\"}\n";
// Plays on after a store: the starting tap, and a few seconds of driving.
const char* kStoreNineAndPlay =
    "{\"cmd\":\"set\",\"field\":\"coins\",\"value\":9}\n"
    "{\"cmd\":\"save\",\"record\":1}\n"
    "{\"cmd\":\"tap\",\"x\":540,\"y\":1300}\n"
    "{\"cmd\":\"step\",\"frames\":90}\n"
    "{\"cmd\":\"state\"}\n";

TEST_F(DiskFullTest, AStoreIntoAFullFileSystemKeepsTheOldFileLogsOneLineAndTheGameGoesOn) {
  Launches(kStoreFive, "dd if=/dev/zero of=" + (host_ / "mnt" / "fill").string() + " bs=4k 2>/dev/null || true",
           std::string("{\"cmd\":\"state\"}\n") + kStoreNineAndPlay);
  EXPECT_EQ(Answer(1, 1)["ok"], true);
  EXPECT_EQ(Answer(2, 0)["globals"]["coins"], 5);
  Json save = Answer(2, 2);
  EXPECT_EQ(save["ok"], false) << save.dump();
  EXPECT_NE(save["error"].get<std::string>().find("No space left on device"), std::string::npos) << save.dump();
  EXPECT_EQ(Answer(2, 5)["car"]["enabled"], true) << "the run went on";
  EXPECT_EQ(StoredCoins(), 5);
  // One line per store that failed (this one, and the launch's own store of record 2).
  const std::vector<std::string> errors = Errors(2);
  EXPECT_EQ(Count(errors, "PlayerData not stored"), 1u);
  EXPECT_EQ(Count(errors, "No space left on device"), Count(errors, "not stored"));
  EXPECT_EQ(Count(Lines(host_ / "ls.txt"), ".tmp"), 0u);
}

TEST_F(DiskFullTest, AReadOnlyDataFolderSaysSoOnceAndThePlayGoesOnWithoutSaving) {
  Launches(kStoreFive, "mount -o remount,ro " + (host_ / "mnt").string(),
           std::string("{\"cmd\":\"state\"}\n") + kStoreNineAndPlay + "{\"cmd\":\"ui\",\"object\":\"SaveNotice\"}\n");
  EXPECT_EQ(Answer(2, 0)["globals"]["coins"], 5) << "what was saved still loads";
  Json save = Answer(2, 2);
  EXPECT_EQ(save["ok"], false) << save.dump();
  EXPECT_EQ(Answer(2, 5)["car"]["enabled"], true);
  EXPECT_EQ(Answer(2, 6)["elements"][0]["text"], "Progress will not be saved on this device");
  EXPECT_EQ(StoredCoins(), 5);
  const std::vector<std::string> errors = Errors(2);
  EXPECT_EQ(Count(errors, "error:"), 1u) << "one clear message";
  EXPECT_EQ(Count(errors, "progress will not be saved: the data folder"), 1u);
  EXPECT_EQ(Count(errors, "Read-only file system"), 1u);
}

}  // namespace
}  // namespace brontor
