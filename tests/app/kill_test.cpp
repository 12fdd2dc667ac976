// The game killed (SIGKILL) at random moments while it stores its records, again and again on one
// data folder. After every kill each record holds its old or its new values, whole; no record
// is lost; and no temporary file outlives the next launch. BRONTOR_KILLS sets how many kills
// (./dev soak: 1000).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/state/save_records.h"
#include "platform/storage/file_io.h"
#include "tests/app/child_process.h"
#include "tests/test_folder.h"

namespace brontor {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int KillCount() {
  const char* text = std::getenv("BRONTOR_KILLS");
  return text ? std::max(1, std::atoi(text)) : 30;
}

// Round n stores record 1 with coins = diamonds = n and level n + 1, record 2 with serverDate at
// tick n and feedback n odd, record 3 with gameVersion 0 or 2 (by n). Nothing the game does at
// launch changes these, so each record names the round that stored it.
std::string Round(long n) {
  const std::string id = std::to_string(n);
  auto set = [](const char* field, const Json& value) {
    return Json{{"cmd", "set"}, {"field", field}, {"value", value}}.dump() + "\n";
  };
  auto save = [&](int record) { return Json{{"cmd", "save"}, {"record", record}, {"id", std::to_string(record) + ":" + id}}.dump() + "\n"; };
  return set("coins", n) + set("diamonds", n) + set("level", n + 1) + save(1) +
         set("serverDate", Json{{"ticks", n}, {"kind", "Utc"}}) + set("feedback", n % 2 == 1) + save(2) +
         set("gameVersion", n % 2 * 2) + save(3);
}

// What a later load finds in a record's file: the round that stored it, or nothing.
template <class Record>
std::optional<long> StoredRound(const std::string& path, long (*roundOf)(const Record&), std::string& problem) {
  std::vector<uint8_t> bytes;
  std::string error;
  const ReadResult read = ReadWholeFile(path, bytes, error);
  if (read == ReadResult::Missing) return std::nullopt;
  Record record;
  if (read != ReadResult::Ok || !Decode(bytes, record, error)) {
    problem = path + " is damaged: " + error;
    return std::nullopt;
  }
  const long round = roundOf(record);
  if (round < 0) problem = path + " mixes the values of different rounds";
  return round;
}

long RoundOf1(const PlayerData& r) { return r.coins == r.diamonds && r.level == r.coins + 1 ? r.coins : -1; }
long RoundOf2(const PlayerData2& r) {
  const auto ticks = static_cast<long>(r.serverDate.Ticks());
  return r.feedback == (ticks % 2 == 1) ? ticks : -1;
}
long RoundOf3(const PlayerData3& r) { return r.gameVersion == 0 || r.gameVersion == 2 ? r.gameVersion : -1; }

// The rounds of records 1, 2 and 3 on disk; `problem` says what is damaged or mixed.
struct OnDisk {
  std::optional<long> round[3];
  std::string problem;
};

OnDisk Read(const fs::path& dir) {
  OnDisk d;
  d.round[0] = StoredRound<PlayerData>(dir.string() + kPlayerDataFile, RoundOf1, d.problem);
  d.round[1] = StoredRound<PlayerData2>(dir.string() + kPlayerData2File, RoundOf2, d.problem);
  d.round[2] = StoredRound<PlayerData3>(dir.string() + kPlayerData3File, RoundOf3, d.problem);
  return d;
}

struct RecordWatch {
  std::optional<long> confirmed;  // the newest round known to be on disk
  std::vector<long> sent;         // rounds whose store was asked for since
};

TEST(KillTest, EveryLoadAfterAKillFindsEachRecordOldOrNewAndWhole) {
  const fs::path dir = TestFolder("brontor_kill");
  fs::remove_all(dir);
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayUs(0, 40000);
  RecordWatch watch[3];
  long round = 0;
  int kills = 0, leftTemporary = 0;
  const int wanted = KillCount();
  for (int k = 0; k < wanted; ++k) {
    test::ChildProcess game({BRONTOR_EXE, "--headless", "--drive", "--seed", "1", "--data-dir", dir.string()});
    ASSERT_TRUE(game.Started());
    std::vector<std::string> answers;
    game.Send("{\"cmd\":\"state\"}\n");
    while (answers.empty() && game.Pump(answers, 1000)) {
    }
    ASSERT_FALSE(answers.empty()) << "launch " << k << " answered nothing";
    // The launch loaded what is on disk, its own store of record 2 is on disk too, and that store
    // cleared any temporary file.
    const Json state = Json::parse(answers[0]);
    ASSERT_EQ(state["ok"], true) << answers[0];
    const OnDisk launched = Read(dir);
    ASSERT_TRUE(launched.problem.empty()) << "launch " << k << ": " << launched.problem;
    if (launched.round[0]) {
      EXPECT_EQ(state["globals"]["coins"], *launched.round[0]) << "launch " << k;
    }
    for (int r = 0; r < 2; ++r) watch[r].confirmed = launched.round[r];
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_NE(entry.path().extension(), ".tmp") << "launch " << k << " left " << entry.path();
    // Stores until a random moment, then the kill.
    const auto killAt = Clock::now() + std::chrono::microseconds(delayUs(random));
    while (Clock::now() < killAt) {
      if (game.Unsent() < 4096) {
        game.Send(Round(++round));
        for (auto& w : watch) w.sent.push_back(round);
      }
      if (!game.Pump(answers, 0)) break;
    }
    game.Kill();
    game.Wait();
    while (game.Pump(answers, 0)) {
    }
    ++kills;
    for (const std::string& line : answers) {
      const Json a = Json::parse(line);
      if (!a.contains("id") || a["ok"] != true) continue;
      const std::string id = a["id"];
      const int record = id[0] - '1';
      watch[record].confirmed = std::stol(id.substr(2));
    }
    // What a later load finds.
    for (const char* file : {kPlayerDataFile, kPlayerData2File, kPlayerData3File})
      leftTemporary += fs::exists(dir.string() + file + ".tmp");
    const OnDisk killed = Read(dir);
    ASSERT_TRUE(killed.problem.empty()) << "kill " << k << ": " << killed.problem;
    const std::optional<long>* found = killed.round;
    for (int r = 0; r < 2; ++r) {
      RecordWatch& w = watch[r];
      // The newest store confirmed, or the one after it, which the kill may have let finish.
      std::optional<long> next;
      for (long s : w.sent)
        if (!w.confirmed || s > *w.confirmed) {
          next = s;
          break;
        }
      if (w.confirmed) {
        ASSERT_TRUE(found[r].has_value()) << "kill " << k << ": record " << r + 1 << " was lost";
      }
      if (found[r]) {
        ASSERT_TRUE(found[r] == w.confirmed || found[r] == next)
            << "kill " << k << ": record " << r + 1 << " holds round " << *found[r] << ", not "
            << (w.confirmed ? std::to_string(*w.confirmed) : "none") << " or " << (next ? std::to_string(*next) : "none");
        w.confirmed = found[r];
      }
      w.sent.clear();
    }
    ASSERT_TRUE(found[2].has_value()) << "kill " << k << ": the version file was lost";
  }
  std::cout << kills << " kills survived; " << leftTemporary << " left a temporary file for the next launch\n";
  ::testing::Test::RecordProperty("kills", kills);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace brontor
