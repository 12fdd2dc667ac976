// The save files' bytes against files that .NET's BinaryFormatter wrote (reference/), so the
// layout is checked on every machine, mono or not.
#include <gtest/gtest.h>

#include <string>

#include "game/state/global_variables.h"
#include "game/state/save_records.h"
#include "tests/storage/storage_test_support.h"
#include "tests/storage/value_sets.h"

namespace brontor {
namespace {

using G = GlobalVariables;
using Bytes = std::vector<uint8_t>;

class ReferenceFilesTest : public ::testing::Test {
 protected:
  void TearDown() override { G::ResetToInitialValues(); }
  static std::string Reference(const test::ValueSet& set, const char* file) {
    return std::string(BRONTOR_REFERENCE_FILES) + "/" + set.folder + file;
  }
};

TEST_F(ReferenceFilesTest, OurRecordsAreByteForByteBinaryFormattersFiles) {
  for (const test::ValueSet& set : test::kValueSets) {
    if (set.folder == nullptr) continue;
    SCOPED_TRACE(set.name);
    G::ResetToInitialValues();
    set.apply();
    Bytes one, two, three;
    Encode(PlayerDataFromGlobals(), one);
    Encode(PlayerData2FromGlobals(), two);
    Encode(PlayerData3FromGlobals(), three);
    const Bytes expected1 = test::ReadBytes(Reference(set, kPlayerDataFile));
    ASSERT_FALSE(expected1.empty()) << "missing " << Reference(set, kPlayerDataFile);
    EXPECT_EQ(one, expected1);
    EXPECT_EQ(two, test::ReadBytes(Reference(set, kPlayerData2File)));
    EXPECT_EQ(three, test::ReadBytes(Reference(set, kPlayerData3File)));
  }
}

TEST_F(ReferenceFilesTest, BinaryFormattersFilesLoadAsTheirValues) {
  for (const test::ValueSet& set : test::kValueSets) {
    if (set.folder == nullptr) continue;
    SCOPED_TRACE(set.name);
    G::ResetToInitialValues();
    set.apply();
    const std::string expected = test::ValuesText();
    G::ResetToInitialValues();
    G::showControlOption = true;  // not stored: a load leaves it alone
    PlayerData r1;
    PlayerData2 r2;
    PlayerData3 r3;
    std::string error;
    ASSERT_TRUE(Decode(test::ReadBytes(Reference(set, kPlayerDataFile)), r1, error)) << error;
    ASSERT_TRUE(Decode(test::ReadBytes(Reference(set, kPlayerData2File)), r2, error)) << error;
    ASSERT_TRUE(Decode(test::ReadBytes(Reference(set, kPlayerData3File)), r3, error)) << error;
    ApplyToGlobals(r1);
    ApplyToGlobals(r2);
    ApplyToGlobals(r3);
    EXPECT_EQ(test::ValuesText(), expected);
    EXPECT_TRUE(G::showControlOption);
  }
}

}  // namespace
}  // namespace brontor
