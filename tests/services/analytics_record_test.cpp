/*
 * Checks the analytics record, a file of one JSON object per line kept beside the in-memory
 * channel of events. Two tests drive AnalyticsRecord directly, with a small size limit and with a
 * path that cannot be opened. The last plays a short session, compares the file with the channel's
 * answer and puts each event through ConventionProblem.
 */
#include <fstream>
#include <regex>

#include "platform/services/analytics_record.h"
#include "tests/services/services_fixture.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

// A line that is not whole JSON throws in the parser and so fails the test.
std::vector<Json> Lines(const std::string& path) {
  std::vector<Json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

TEST(AnalyticsRecordTest, OneLinePerEventBoundedByRotation) {
  test::TempFolder folder;
  const std::string path = folder.File("analytics.jsonl");
  // The time text alone is 24 characters, so 40 events need more than 960 bytes and cannot fit in
  // two files of 400; the oldest must be dropped.
  constexpr uint64_t kMax = 400;
  AnalyticsRecord record(path, kMax);
  for (int i = 0; i < 40; ++i) record.DesignEvent("Event" + std::to_string(i), static_cast<float>(i) + 0.1f);
  EXPECT_LE(std::filesystem::file_size(path), kMax);
  EXPECT_LE(std::filesystem::file_size(path + ".1"), kMax);
  const std::vector<Json> current = Lines(path), older = Lines(path + ".1");
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_EQ(current.back()["id"], "Event39");
  // 39.1f widened to a double is about 39.0999985, which would not equal 39.1 here.
  EXPECT_EQ(current.back()["value"], 39.1) << "floats with their own short digits";
  // No event may be lost at a rotation: if the current file holds 5 lines, Event35 to Event39, the
  // older one must end with Event34.
  EXPECT_EQ(older.back()["id"].get<std::string>(), "Event" + std::to_string(39 - static_cast<int>(current.size())));
  EXPECT_TRUE(std::regex_match(current.back()["time"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
  // The channel still has every event.
  EXPECT_EQ(record.Drain().size(), 40u);
}

TEST(AnalyticsRecordTest, ARecordThatCannotBeWrittenSaysSoOnceAndKeepsTheEvents) {
  test::TempFolder folder;
  // A plain file stands where the path needs a folder, so the record cannot be opened.
  std::ofstream(folder.File("file")) << "x";
  test::LogCapture log;
  AnalyticsRecord record(folder.File("file/analytics.jsonl"));
  record.DesignEvent("A");
  record.DesignEvent("B");
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(record.Drain().size(), 2u);
}

// What the game sends in a short session, checked line by line against the conventions: the
// kinds, their fields and their allowed texts; and the record says what `events` says.
class AnalyticsTest : public ServicesTest {};

// Returns an empty text for an event that fits, otherwise the reason, which the failed comparison
// then prints. The id is checked first because later branches read it as a string.
std::string ConventionProblem(const Json& e) {
  const std::string kind = e.value("kind", "");
  if (!e.contains("id") || !e["id"].is_string() || e["id"].get<std::string>().empty()) return "no id";
  if (!e.contains("value") || !(e["value"].is_null() || e["value"].is_number())) return "value not a number or null";
  if (kind == "design") return "";
  if (kind == "progression") {
    const std::string status = e.value("status", "");
    if (status != "start" && status != "complete" && status != "fail") return "status " + status;
    // 1 and 10 pass; 0 and 01 do not.
    if (!std::regex_match(e["id"].get<std::string>(), std::regex("[1-9][0-9]*"))) return "level text";
    return "";
  }
  if (kind == "resource") {
    const std::string flow = e.value("flow", ""), currency = e.value("currency", ""), id = e["id"];
    if (flow != "source" && flow != "sink") return "flow " + flow;
    if (!(currency == "Coins" && id == "2") && !(currency == "Diamond" && id == "1")) return "currency and item id";
    if (e.value("itemType", "") != "Pickup") return "item type";
    if (!e["amount"].is_number()) return "amount";
    return "";
  }
  return "kind " + kind;
}

TEST_F(AnalyticsTest, TheRecordHoldsWhatTheGameSentInTheConventionsShape) {
  WriteFile("preferences.json", R"({"DialogShown": 1})");
  Launch();
  PastTheGuidedRun();
  Click("ShareButton");
  Ask({{"cmd", "notify"}});
  // The share may wait two seconds, 60 frames at 30 a second, so the sheet is open by now and can
  // be closed.
  Step(70);
  Click("ShareSheet/Card/CloseButton");
  Ask({{"cmd", "tap"}, {"x", 540}, {"y", 1300}});
  Step(30);
  // Asking empties the channel, so it is done once, at the end; an earlier call would leave fewer
  // events than lines.
  const Json events = Events();
  const std::vector<Json> record = Lines(File("analytics.jsonl"));
  ASSERT_EQ(record.size(), events.size());
  std::set<std::string> kinds;
  for (size_t i = 0; i < record.size(); ++i) {
    Json line = record[i];
    EXPECT_TRUE(line.contains("time"));
    line.erase("time");
    EXPECT_EQ(line, events[i]);
    EXPECT_EQ(ConventionProblem(events[i]), "") << events[i].dump();
    kinds.insert(events[i]["kind"].get<std::string>() + ":" + events[i]["id"].get<std::string>());
  }
  for (const char* expected : {"design:ShareClicked", "design:NotificationOpened", "progression:1", "design:CarSpeed"})
    EXPECT_TRUE(kinds.count(expected)) << expected;
}

}  // namespace
}  // namespace brontor
