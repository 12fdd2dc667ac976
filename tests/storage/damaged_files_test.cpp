#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "game/state/global_variables.h"
#include "game/state/save_records.h"
#include "platform/storage/data_folder.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using G = GlobalVariables;
using Bytes = std::vector<uint8_t>;

// Values that differ from both the first-launch values and the stored ones, so that any
// partial load would show.
void SetMarkers() {
  G::ResetToInitialValues();
  G::coins = 31337;
  G::carSpeed[4] = 9;
  G::carProperties[2][1] = 99.5f;
  G::currentCar = 2;
  G::sessionCount = 4242;
  G::dailyRewardDate = DateTime::FromTicks(12345, DateTime::Kind::Local);
  G::gameVersion = 2;
}

void ExpectMarkers() {
  EXPECT_EQ(G::coins, 31337);
  EXPECT_EQ(G::carSpeed[4], 9);
  EXPECT_EQ(G::carProperties[2][1], 99.5f);
  EXPECT_EQ(G::currentCar, 2);
  EXPECT_EQ(G::sessionCount, 4242);
  EXPECT_EQ(G::dailyRewardDate.data, DateTime::FromTicks(12345, DateTime::Kind::Local).data);
  EXPECT_EQ(G::gameVersion, 2);
}

Bytes EncodedStored(int record) {
  Bytes out;
  G::ResetToInitialValues();
  if (record == 1) Encode(PlayerDataFromGlobals(), out);
  if (record == 2) Encode(PlayerData2FromGlobals(), out);
  if (record == 3) Encode(PlayerData3FromGlobals(), out);
  return out;
}

// Overwrites the little-endian int32 that follows the first occurrence of `marker`.
Bytes PatchAfter(Bytes bytes, const Bytes& marker, int32_t value) {
  const auto it = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
  EXPECT_NE(it, bytes.end());
  const size_t at = static_cast<size_t>(it - bytes.begin()) + marker.size();
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
  return bytes;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct DamageCase {
  const char* name;
  int record;
  std::function<Bytes()> contents;
};

const char* FileOf(int record) {
  return record == 1 ? kPlayerDataFile : record == 2 ? kPlayerData2File : kPlayerData3File;
}

bool LoadRecordNumber(int record) { return record == 1 ? G::Load() : record == 2 ? G::Load2() : G::Load3(); }

std::vector<DamageCase> DamageCases() {
  // The first array record of record 1 is carSpeed: ArraySinglePrimitive (15), id 3, then its length.
  const Bytes carSpeedArray = {15, 3, 0, 0, 0};
  // The rank-2 BinaryArray (7), id 5, rectangular (2); then the rank.
  const Bytes propertiesArray = {7, 5, 0, 0, 0, 2};
  return {
      {"empty", 1, [] { return Bytes{}; }},
      {"text", 2, [] { return Text("level=12\ncoins=400\n"); }},
      {"json", 3, [] { return Text("{\"gameVersion\": 2}"); }},
      {"png", 1, [] { return Bytes{0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13}; }},
      {"truncated", 1, [] { Bytes b = EncodedStored(1); b.resize(b.size() / 2); return b; }},
      {"no message end", 2, [] { Bytes b = EncodedStored(2); b.pop_back(); return b; }},
      {"record in the wrong file", 1, [] { return EncodedStored(2); }},
      {"huge array length", 1, [=] { return PatchAfter(EncodedStored(1), carSpeedArray, 0x7FFFFFFF); }},
      {"negative array length", 1, [=] { return PatchAfter(EncodedStored(1), carSpeedArray, -8); }},
      {"short array", 1, [=] {
         Bytes b = PatchAfter(EncodedStored(1), carSpeedArray, 7);
         const Bytes marker = carSpeedArray;
         const auto it = std::search(b.begin(), b.end(), marker.begin(), marker.end());
         b.erase(it + 10, it + 14);
         return b;
       }},
      {"huge rank", 1, [=] { return PatchAfter(EncodedStored(1), propertiesArray, 0x40000000); }},
      {"huge matrix", 1, [=] {
         Bytes marker = propertiesArray;
         marker.insert(marker.end(), {2, 0, 0, 0});
         Bytes b = PatchAfter(EncodedStored(1), marker, 0x7FFFFFFF);
         marker.insert(marker.end(), {0xFF, 0xFF, 0xFF, 0x7F});
         return PatchAfter(b, marker, 0x7FFFFFFF);
       }},
      {"huge member count", 3, [] { return PatchAfter(EncodedStored(3), Text("PlayerData3"), 0x7FFFFFF0); }},
      {"huge string length", 3, [] {
         Bytes b = EncodedStored(3);
         const Bytes marker = Text("PlayerData3");
         const auto it = std::search(b.begin(), b.end(), marker.begin(), marker.end());
         *(it - 1) = 0xFF;
         b.insert(it, {0xFF, 0xFF, 0x07});
         return b;
       }},
      {"null array member", 2, [] {
         Bytes b = EncodedStored(2);
         const Bytes reference = {9, 3, 0, 0, 0};
         const auto it = std::search(b.begin(), b.end(), reference.begin(), reference.end());
         b.erase(it + 1, it + 5);
         *it = 10;
         return b;
       }},
      {"date beyond year 9999", 2, [] {
         G::ResetToInitialValues();
         PlayerData2 r = PlayerData2FromGlobals();
         r.serverDate = DateTime{0x3FFFFFFFFFFFFFFFull};
         Bytes b;
         Encode(r, b);
         return b;
       }},
      {"larger than any save", 3, [] { Bytes b = EncodedStored(3); b.resize(3 << 20, 0); return b; }},
  };
}

class DamagedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder::Set(folder.Path()); }
  void TearDown() override { G::ResetToInitialValues(); }
  test::TempFolder folder;
};

TEST_F(DamagedFilesTest, DamagedFileLoadsNothingAndIsKeptAsBad) {
  for (const DamageCase& c : DamageCases()) {
    SCOPED_TRACE(c.name);
    const Bytes contents = c.contents();
    const std::string path = folder.Path() + FileOf(c.record);
    test::WriteBytes(path, contents);
    SetMarkers();
    test::LogCapture log;
    EXPECT_FALSE(LoadRecordNumber(c.record));
    ExpectMarkers();
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(test::ReadBytes(path + ".bad"), contents);
    // The original stays until the next store replaces it, which must still work.
    EXPECT_EQ(test::ReadBytes(path), contents);
    std::filesystem::remove(path + ".bad");
  }
}

// A value that decodes but lies outside what the game can hold is replaced by the field's
// first-launch value, with one line naming the field; the rest of the record loads.
TEST_F(DamagedFilesTest, AnOutOfRangeValueIsReplacedAndTheRestOfTheRecordLoads) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    int record;
    std::function<void()> damage;  // on GlobalVariables, before the record is stored
    std::function<bool()> replaced;
  } cases[] = {
      {"carProperties car 2 speed", 1, [] { G::carProperties[2][1] = kNaN; }, [] { return G::carProperties[2][1] == 55; }},
      {"carProperties car 2 speed", 1, [] { G::carProperties[2][1] = -3.19e38f; }, [] { return G::carProperties[2][1] == 55; }},
      {"carProperties car 0 speed", 1, [] { G::carProperties[0][1] = 500.5f; }, [] { return G::carProperties[0][1] == 45; }},
      {"carProperties car 7 fuel", 1, [] { G::carProperties[7][0] = -300; }, [] { return G::carProperties[7][0] == 300; }},
      {"carProperties car 5 fuel", 1, [] { G::carProperties[5][0] = kInf; }, [] { return G::carProperties[5][0] == 200; }},
      {"highScore", 1, [] { G::highScore = -kInf; }, [] { return G::highScore == 0; }},
      {"level", 1, [] { G::level = 0; }, [] { return G::level == 1; }},
      {"level", 1, [] { G::level = 2147483647; }, [] { return G::level == 1; }},
      {"diamonds", 1, [] { G::diamonds = -7; }, [] { return G::diamonds == 0; }},
      {"carSpeed car 1", 1, [] { G::carSpeed[1] = 0; }, [] { return G::carSpeed[1] == 1; }},
      {"carFuel car 6", 1, [] { G::carFuel[6] = -2147483647 - 1; }, [] { return G::carFuel[6] == 1; }},
      {"currentCar", 2, [] { G::currentCar = 8; }, [] { return G::currentCar == 0; }},
      {"currentCar", 2, [] { G::currentCar = -1; }, [] { return G::currentCar == 0; }},
      {"continuousDays", 2, [] { G::continuousDays = 99; }, [] { return G::continuousDays == 0; }},
      {"sessionCount", 2, [] { G::sessionCount = -1; }, [] { return G::sessionCount == 0; }},
      {"isCarUnlocked car 0", 2, [] { G::isCarUnlocked[0] = false; }, [] { return G::isCarUnlocked[0]; }},
      {"gameVersion", 3, [] { G::gameVersion = 3; }, [] { return G::gameVersion == 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    G::ResetToInitialValues();
    G::coins = 777;
    G::carSpeed[4] = 9;
    G::sessionCount = 77;
    G::isCarUnlocked[3] = true;
    c.damage();
    std::string error;
    ASSERT_TRUE(G::Save(c.record, error)) << error;
    SetMarkers();
    test::LogCapture log;
    ASSERT_TRUE(LoadRecordNumber(c.record));
    EXPECT_TRUE(c.replaced());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(c.name), std::string::npos) << log.lines[0];
    if (c.record == 1) {
      EXPECT_EQ(G::coins, 777);
      EXPECT_EQ(G::carSpeed[4], 9);
    }
    if (c.record == 2) {
      EXPECT_TRUE(G::isCarUnlocked[3]);
      EXPECT_EQ(G::sessionCount, c.name == std::string("sessionCount") ? 0 : 77);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + FileOf(c.record) + ".bad"));
  }
}

// The ends of every range are values the game itself stores: they load as they are.
TEST_F(DamagedFilesTest, WhatTheGameStoresLoadsAsItIs) {
  G::ResetToInitialValues();
  G::level = 1000001;
  G::coins = 2147483647;
  G::carProperties[0] = {5000, 500};
  G::carProperties[1] = {100, 50};
  G::carSpeed[0] = 2147483647;
  G::Save();
  G::continuousDays = 7;
  G::currentCar = 7;
  G::Save2();
  const PlayerData one = PlayerDataFromGlobals();
  const PlayerData2 two = PlayerData2FromGlobals();
  G::ResetToInitialValues();
  test::LogCapture log;
  ASSERT_TRUE(G::Load());
  ASSERT_TRUE(G::Load2());
  EXPECT_EQ(G::level, one.level);
  EXPECT_EQ(G::coins, one.coins);
  EXPECT_EQ(G::carProperties, one.carProperties);
  EXPECT_EQ(G::carSpeed, one.carSpeed);
  EXPECT_EQ(G::continuousDays, two.continuousDays);
  EXPECT_EQ(G::currentCar, two.currentCar);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// Every scene load reads the records again and stores some: each problem they meet is said once
// in a launch (a damaged record once took three lines a scene, a FIFO in a record's place 19 in
// a short session).
TEST_F(DamagedFilesTest, EachProblemIsSaidOncePerLaunch) {
  test::WriteBytes(folder.Path() + kPlayerDataFile, Text("not a save"));
  test::MakeFifo(folder.Path() + kPlayerData2File);
  G::ResetToInitialValues();
  test::LogCapture log;
  for (int scene = 0; scene < 3; ++scene) {
    G::Load();
    G::Load2();
    G::Load();
    G::Save2();
  }
  EXPECT_EQ(log.lines.size(), 3u) << "record 1 damaged, record 2 neither read nor stored";
  G::ResetToInitialValues();
  G::Load();
  EXPECT_EQ(log.lines.size(), 4u) << "a new launch says it again";
}

TEST_F(DamagedFilesTest, EveryTruncationOfEveryRecordIsRefused) {
  for (int record = 1; record <= 3; ++record) {
    const Bytes whole = EncodedStored(record);
    for (size_t length = 0; length < whole.size(); ++length) {
      test::WriteBytes(folder.Path() + FileOf(record), Bytes(whole.begin(), whole.begin() + length));
      SetMarkers();
      test::LogCapture log;
      ASSERT_FALSE(LoadRecordNumber(record)) << record << " cut at " << length;
      ExpectMarkers();
    }
  }
}

TEST_F(DamagedFilesTest, StoreReplacesADamagedFileAndTheCopyStays) {
  const std::string path = folder.Path() + kPlayerDataFile;
  const Bytes junk = Text("not a save");
  test::WriteBytes(path, junk);
  test::LogCapture log;
  EXPECT_FALSE(G::Load());
  G::coins = 5;
  G::Save();
  G::coins = 0;
  EXPECT_TRUE(G::Load());
  EXPECT_EQ(G::coins, 5);
  EXPECT_EQ(test::ReadBytes(path + ".bad"), junk);
}

TEST_F(DamagedFilesTest, DamagedVersionFileDoesNotDiscardProgress) {
  G::coins = 900;
  G::Save();
  test::WriteBytes(folder.Path() + kPlayerData3File, Text("garbage"));
  G::ResetToInitialValues();
  test::LogCapture log;
  G::CheckSaveVersion();
  G::CheckSaveVersion();
  EXPECT_TRUE(G::Load());
  EXPECT_EQ(G::coins, 900);
}

}  // namespace
}  // namespace brontor
