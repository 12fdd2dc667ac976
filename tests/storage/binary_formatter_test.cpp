// Compares our save files with .NET's BinaryFormatter (mono) in both directions.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "game/state/global_variables.h"
#include "game/state/save_records.h"
#include "platform/storage/data_folder.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using G = GlobalVariables;

#if defined(BRONTOR_MONO) && defined(BRONTOR_REFERENCE_TOOL)
constexpr bool kHaveMono = true;
constexpr const char* kMono = BRONTOR_MONO;
constexpr const char* kTool = BRONTOR_REFERENCE_TOOL;
#else
constexpr bool kHaveMono = false;
constexpr const char* kMono = "";
constexpr const char* kTool = "";
#endif

// Runs the reference tool and returns its standard output; `ok` is its success.
std::string RunTool(const std::string& arguments, bool& ok) {
  const std::string command = std::string(kMono) + " " + kTool + " " + arguments;
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ok = false;
    return out;
  }
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.append(buffer, n);
  ok = ::pclose(pipe) == 0;
  return out;
}

std::string Hex(float f) {
  char text[16];
  std::snprintf(text, sizeof(text), "%08x", std::bit_cast<uint32_t>(f));
  return text;
}

// The values file the reference tool reads and prints, from GlobalVariables.
std::string ValuesText() {
  std::ostringstream o;
  o << "diamonds " << G::diamonds << "\ncoins " << G::coins << "\nhighScore " << Hex(G::highScore)
    << "\nfirstRun " << G::firstRun << "\nlevel " << G::level << "\ncarSpeed";
  for (int v : G::carSpeed) o << ' ' << v;
  o << "\ncarFuel";
  for (int v : G::carFuel) o << ' ' << v;
  o << "\ncarProperties";
  for (const auto& row : G::carProperties) o << ' ' << Hex(row[0]) << ' ' << Hex(row[1]);
  o << "\nisCarUnlocked";
  for (bool v : G::isCarUnlocked) o << ' ' << v;
  o << "\ncurrentCar " << G::currentCar << "\nserverDate " << G::serverDate.data << "\ndailyRewardDate "
    << G::dailyRewardDate.data << "\ncontinuousDays " << G::continuousDays << "\nsessionCount " << G::sessionCount
    << "\nfeedback " << G::feedback << "\nswipeControl " << G::swipeControl << "\ngameVersion " << G::gameVersion
    << "\n";
  return o.str();
}

struct ValueSet {
  const char* name;
  void (*apply)();
};

const ValueSet kValueSets[] = {
    {"first launch", [] {}},
    {"well played",
     [] {
       G::level = 57;
       G::coins = 123456;
       G::diamonds = 89;
       G::highScore = 98765.4321f;
       G::firstRun = false;
       G::carSpeed = {12, 3, 1, 1, 7, 1, 1, 2};
       G::carFuel = {9, 1, 4, 1, 1, 1, 1, 30};
       G::carProperties[0] = {155.13282f, 65.8f};
       G::carProperties[7] = {500.0f, 120.0f};
       G::isCarUnlocked = {true, true, false, true, false, false, false, true};
       G::currentCar = 7;
       G::serverDate = DateTime::FromTicks(637500000000000000ull, DateTime::Kind::Utc);
       G::dailyRewardDate = DateTime::FromTicks(638712345678901234ull, DateTime::Kind::Local);
       G::continuousDays = 7;
       G::sessionCount = 321;
       G::feedback = true;
       G::swipeControl = false;
       G::gameVersion = 2;
     }},
    {"extremes",
     [] {
       G::level = -2147483647 - 1;
       G::coins = 2147483647;
       G::diamonds = -1;
       G::highScore = std::bit_cast<float>(0x00000001u);
       G::carProperties[1] = {-0.0f, 3.4028235e38f};
       G::carProperties[2] = {std::bit_cast<float>(0x7FC00000u), -1.0e-38f};
       G::serverDate = DateTime::FromTicks(DateTime::kMaxTicks, DateTime::Kind::Unspecified);
       G::dailyRewardDate = DateTime::FromTicks(1, DateTime::Kind::Utc);
       G::gameVersion = 1;
     }},
};

class BinaryFormatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveMono) GTEST_SKIP() << "mcs or mono was not found when the build was configured; install mono-mcs and "
                                    "mono-runtime (./dev setup) to compare with BinaryFormatter";
  }
  void TearDown() override { G::ResetToInitialValues(); }
};

TEST_F(BinaryFormatterTest, OurFilesAreByteIdenticalToBinaryFormatters) {
  for (const ValueSet& set : kValueSets) {
    SCOPED_TRACE(set.name);
    G::ResetToInitialValues();
    set.apply();
    test::TempFolder ours, theirs;
    DataFolder::Set(ours.Path());
    G::Save();
    G::Save2();
    G::Save3();
    test::WriteBytes(theirs.File("values.txt"), [] {
      const std::string t = ValuesText();
      return std::vector<uint8_t>(t.begin(), t.end());
    }());
    bool ok = false;
    RunTool("write " + theirs.Path() + " " + theirs.File("values.txt"), ok);
    ASSERT_TRUE(ok);
    for (const char* file : {"playerInfo.dat", "playerInfo2.dat", "playerInfo3.dat"})
      EXPECT_EQ(test::ReadBytes(ours.File(file)), test::ReadBytes(theirs.File(file))) << file;
  }
}

TEST_F(BinaryFormatterTest, BinaryFormatterReadsOurFiles) {
  for (const ValueSet& set : kValueSets) {
    SCOPED_TRACE(set.name);
    G::ResetToInitialValues();
    set.apply();
    test::TempFolder ours;
    DataFolder::Set(ours.Path());
    G::Save();
    G::Save2();
    G::Save3();
    bool ok = false;
    EXPECT_EQ(RunTool("dump " + ours.Path(), ok), ValuesText());
    EXPECT_TRUE(ok);
  }
}

TEST_F(BinaryFormatterTest, WeReadBinaryFormattersFilesExactly) {
  for (const ValueSet& set : kValueSets) {
    SCOPED_TRACE(set.name);
    G::ResetToInitialValues();
    set.apply();
    const std::string expected = ValuesText();
    test::TempFolder theirs;
    test::WriteBytes(theirs.File("values.txt"), std::vector<uint8_t>(expected.begin(), expected.end()));
    bool ok = false;
    RunTool("write " + theirs.Path() + " " + theirs.File("values.txt"), ok);
    ASSERT_TRUE(ok);
    G::ResetToInitialValues();
    DataFolder::Set(theirs.Path());
    EXPECT_TRUE(G::Load());
    EXPECT_TRUE(G::Load2());
    EXPECT_TRUE(G::Load3());
    EXPECT_EQ(ValuesText(), expected);
  }
}

}  // namespace
}  // namespace brontor
