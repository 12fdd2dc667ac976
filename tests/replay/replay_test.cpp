// Recording a launch and playing it back in this process: exactly, another way, or not at all.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/replay_player.h"
#include "app/replay_watch.h"
#include "game/services/ad_mob.h"
#include "game/state/state_json.h"
#include "platform/core/random.h"
#include "platform/input/input_recording.h"
#include "platform/storage/data_folder.h"
#include "tests/replay/golden_runs.h"
#include "tests/replay/replay_fixture.h"

namespace brontor::test {
namespace {

// A launch that reaches the game every way a recording must keep: the consent dialog pressed by
// a tool, the wall clock moved a day on (the daily reward), requests that store and reload, taps
// and swipes, a tilt, the ad service switched, the window's focus lost mid-run, and the car's
// fuel set by a tool.
class DrivenLaunch : public ReplayTest {
 protected:
  Recording Drive() {
    fs::remove(dir_ / "preferences.json");
    Launch(7);
    Step(5);
    Ask({{"cmd", "click"}, {"object", "FirstPanel/Card/AcceptButton"}});
    Step(5);
    // A day later the start screen offers the daily reward, which the player collects.
    Ask({{"cmd", "clock"}, {"advance", 90000}});
    PastTheGuidedRun(4);
    Step(10);
    bool collected = false;
    for (int day = 1; day <= 7 && !collected; ++day)
      collected = Json::parse(channel_->HandleLine(
                      Json{{"cmd", "click"}, {"object", "DailyRewardPanel/Day" + std::to_string(day)}}.dump()))["ok"] == true;
    EXPECT_TRUE(collected);
    Step(10);
    Tap(540, 1300);
    Step(45);
    Ask({{"cmd", "swipe"}, {"from", {800, 1500}}, {"to", {500, 1500}}});
    Step(30);
    Ask({{"cmd", "tilt"}, {"x", 0.3}});
    Step(30);
    Ask({{"cmd", "clock"}, {"advance", 3600}});
    Ask({{"cmd", "ads"}, {"mode", "never"}});
    host_->GetEngine().ReportApplicationPause(true);
    Step(20);
    EXPECT_EQ(RunState(), "paused") << "losing the focus mid-run pauses it";
    host_->GetEngine().ReportApplicationPause(false);
    Ask({{"cmd", "click"}, {"object", "PauseButton"}});
    Step(40);
    Ask({{"cmd", "set"}, {"field", "car.health"}, {"value", 0}});
    Step(120);
    EXPECT_NE(RunState(), "driving") << "the run ran dry";
    return EndLaunch();
  }
};

TEST_F(DrivenLaunch, PlaysBackExactlyAndLeavesThePlayersFolderAlone) {
  const Recording recording = Drive();
  const auto before = Contents(dir_);
  const Played played = Play(recording);
  EXPECT_EQ(played.status, 0) << played.verdict;
  EXPECT_EQ(played.summary, recording.end);
  EXPECT_EQ(Contents(dir_), before);
}

std::vector<FrameRecord> FramesOf(const Recording& r) {
  std::vector<FrameRecord> frames;
  FrameStreamReader reader(r.frames);
  for (FrameRecord f; reader.Next(f);) frames.push_back(f);
  return frames;
}

void SetFrames(Recording& r, const std::vector<FrameRecord>& frames) {
  FrameStreamWriter writer;
  for (const FrameRecord& f : frames) writer.Add(f);
  r.frames = writer.Bytes();
}

// The first frame (counted from 1) whose record satisfies `which`.
template <class Which>
uint64_t FirstFrame(std::vector<FrameRecord>& frames, Which which) {
  for (size_t i = 0; i < frames.size(); ++i)
    if (which(frames[i])) return i + 1;
  return 0;
}

// A change to what a launch met plays another way from the frame it reaches the game on, and no
// earlier: the verdict names that frame.
TEST_F(DrivenLaunch, PlayThatGoesAnotherWayNamesTheFrameItFirstDid) {
  const Recording recording = Drive();
  struct Change {
    const char* what;
    // Changes the recording; the frame the change reaches the game, and how many frames it may
    // take to show in what the checks hash.
    std::function<uint64_t(Recording&)> apply;
    uint64_t showsWithin;
  };
  const Change changes[] = {
      {"the fuel set by a tool is dropped",
       [](Recording& r) {
         auto frames = FramesOf(r);
         const uint64_t at = FirstFrame(frames, [](FrameRecord& f) {
           for (auto it = f.marks.begin(); it != f.marks.end(); ++it)
             if (it->text.find("car.health") != std::string::npos) return f.marks.erase(it), true;
           return false;
         });
         SetFrames(r, frames);
         return at;
       },
       1},
      {"the swipe is too short to change lanes",
       [](Recording& r) {
         auto frames = FramesOf(r);
         const uint64_t at = FirstFrame(frames, [](FrameRecord& f) {
           for (TouchEvent& e : f.input.events)
             if (e.kind == TouchEventKind::Release && e.position.x == 500) return e.position.x = 795, true;
           return false;
         });
         SetFrames(r, frames);
         return at;
       },
       30},
      {"another seed", [](Recording& r) { return r.seed = 8, uint64_t{1}; }, 600},
  };
  for (const Change& change : changes) {
    Recording changed = recording;
    const uint64_t from = change.apply(changed);
    ASSERT_GT(from, 0u) << change.what;
    const Played played = Play(changed);
    EXPECT_EQ(played.status, 1) << change.what;
    ASSERT_TRUE(played.at) << change.what << ": " << played.verdict;
    EXPECT_GE(*played.at, from) << change.what;
    EXPECT_LE(*played.at, from + change.showsWithin) << change.what;
    EXPECT_NE(played.verdict.find("went another way at frame " + std::to_string(*played.at)), std::string::npos)
        << played.verdict;
  }
}

TEST(ReplayFile, AFileThatIsDamagedAnywhereOrFromAnotherBuildIsRefusedWithOneReason) {
  Recording recording;
  std::string error;
  ASSERT_TRUE(ReadRecordingFile(GoldenPath(BRONTOR_GOLDENS, kGoldenRuns[0]), recording, error)) << error;
  const std::vector<uint8_t> good = EncodeRecording(recording);
  ASSERT_TRUE(DecodeRecording(good, recording, error)) << error;

  const std::string notOurs = "it is not a Brontor replay";
  const std::string damaged = "it is damaged (its checksum does not match)";
  for (size_t i = 0; i < good.size(); ++i) {
    std::vector<uint8_t> bytes = good;
    bytes[i] ^= static_cast<uint8_t>(1 + i % 255);
    Recording r;
    ASSERT_FALSE(DecodeRecording(bytes, r, error)) << "byte " << i;
    EXPECT_TRUE(error == (i < 8 ? notOurs : damaged)) << "byte " << i << ": " << error;
  }

  Recording other = recording;
  other.build = "brontor 0.9.0 (linux-x86_64)";
  std::vector<uint8_t> shortened(good.begin(), good.end() - 1);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string reason;
  };
  const Case cases[] = {
      {"empty", {}, notOurs},
      {"cut short", shortened, damaged},
      {"another build", EncodeRecording(other), "it was recorded by brontor 0.9.0 (linux-x86_64); this is " + BuildIdentity()},
  };
  for (const Case& c : cases) {
    Recording r;
    EXPECT_FALSE(DecodeRecording(c.bytes, r, error)) << c.what;
    EXPECT_EQ(error, c.reason) << c.what;
  }
}

TEST(ReplayFile, GoldenRecordingsPlayBackAsRecorded) {
  for (const GoldenRun& run : kGoldenRuns) {
    Recording recording;
    std::string error;
    ASSERT_TRUE(ReadRecordingFile(GoldenPath(BRONTOR_GOLDENS, run), recording, error))
        << run.name << ": " << error << " (tests/replay/record_goldens.sh records them)";
    const Played played = Play(recording);
    // A change to the rules that plays these another way fails here with the frame it did so
    // at; a change meant to play another way records them again (see the README).
    EXPECT_EQ(played.status, 0) << run.name << " (" << run.about << "): " << played.verdict;
  }
}

// The comfort settings change what the player sees and hears, never the play: every golden run
// plays back as recorded with all of them turned from their defaults.
TEST(ReplayFile, GoldenRecordingsPlayTheSameUnderEveryComfortSetting) {
  using Json = nlohmann::json;
  const Json comfort = {{"ReduceMotion", 1}, {"ReduceFlashing", 1}, {"LargeText", 1},   {"Vibration", 0},
                        {"MusicVolume", 20}, {"EffectsVolume", 35}, {"GraphicsQuality", "low"}};
  for (const GoldenRun& run : kGoldenRuns) {
    Recording recording;
    std::string error;
    ASSERT_TRUE(ReadRecordingFile(GoldenPath(BRONTOR_GOLDENS, run), recording, error)) << run.name << ": " << error;
    auto prefs = std::find_if(recording.files.begin(), recording.files.end(),
                              [](const StartFile& f) { return f.name == "preferences.json"; });
    ASSERT_NE(prefs, recording.files.end());
    Json stored = prefs->present ? Json::parse(prefs->bytes.begin(), prefs->bytes.end()) : Json::object();
    stored.update(comfort);
    const std::string text = stored.dump();
    prefs->present = true;
    prefs->bytes.assign(text.begin(), text.end());
    const Played played = Play(recording);
    EXPECT_EQ(played.status, 0) << run.name << " (" << run.about << "): " << played.verdict;
    EXPECT_EQ(played.summary, recording.end) << run.name;
  }
}

class KeptRuns : public ReplayTest {
 protected:
  bool WatchShown() {
    Json a = Json::parse(channel_->HandleLine(Json{{"cmd", "ui"}, {"object", "WatchButton"}}.dump()));
    return a["ok"] == true && a["elements"][0]["active"] == true;
  }
  // Plays on with the autopilot until it has reported `levels` levels and the next start screen
  // is up.
  Json Autoplay(size_t levels) {
    Ask({{"cmd", "autoplay"}, {"on", true}});
    Json state;
    for (int i = 0; i < 400; ++i) {
      Step(30);
      state = Ask({{"cmd", "state"}});
      if (state["autoplay"]["levels"].size() >= levels && state["run"]["state"] == "start") break;
    }
    Ask({{"cmd", "autoplay"}, {"on", false}});
    return state["autoplay"]["levels"];
  }
  // A run started and let run dry at once, the continue declined.
  float RunDry() {
    Tap(540, 1300);
    Step(10);
    Ask({{"cmd", "set"}, {"field", "car.health"}, {"value", 0}});
    for (int i = 0; i < 40 && RunState() != "over"; ++i) {
      Json a = Json::parse(channel_->HandleLine(Json{{"cmd", "click"}, {"object", "NoThanksButton"}}.dump()));
      Step(15);
    }
    EXPECT_EQ(RunState(), "over");
    return Ask({{"cmd", "state"}})["run"]["currentScore"].get<float>();
  }
  std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(KeptRuns, TheLastRunAndTheBestRunAreKeptAndPlayBack) {
  Launch(3);
  EXPECT_FALSE(WatchShown()) << "nothing to watch on a first launch";
  const Json levels = Autoplay(2);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_TRUE(WatchShown()) << "the start screen offers the run just played";
  const float bestScore = std::max(levels[0]["score"].get<float>(), levels[1]["score"].get<float>());
  const float lastScore = RunDry();
  ASSERT_LT(lastScore, bestScore);
  Step(5);
  EndLaunch();

  const Recording last = Read(dir_ / "replays/last.replay"), best = Read(dir_ / "replays/best.replay");
  EXPECT_EQ(last.end.score, lastScore);
  EXPECT_EQ(best.end.score, bestScore);
  EXPECT_GT(last.featuredFrom, best.featuredFrom) << "each starts where its own run's scene began";
  for (const Recording* r : {&last, &best}) {
    const Played played = Play(*r);
    EXPECT_EQ(played.status, 0) << played.verdict;
  }

  // A later launch's worse run is the last one, and the best one stays.
  const std::string bestBytes = Bytes(dir_ / "replays/best.replay");
  Launch(4);
  EXPECT_TRUE(WatchShown()) << "a run kept by an earlier launch is offered";
  RunDry();
  EndLaunch();
  EXPECT_EQ(Bytes(dir_ / "replays/best.replay"), bestBytes);
  EXPECT_EQ(Read(dir_ / "replays/last.replay").hadLastRun, true);
}

// Watching the last run from the start screen plays it in a host of its own and gives the
// player's game back exactly as it was: its progress, files, clock, generator and engine, and
// its own recording carries on as though nothing happened.
TEST_F(KeptRuns, WatchingTheLastRunLeavesThePlayersGameAsItWas) {
  Launch(3);
  Autoplay(2);
  Ask({{"cmd", "click"}, {"object", "WatchButton"}});
  ASSERT_TRUE(host_->Session().TakeWatchRequest());
  Engine& engine = host_->GetEngine();
  const Json globals = GlobalsToJson();
  const auto files = Contents(dir_);
  const uint64_t frame = engine.time.frameCount;
  const std::mt19937 random = Random::State();
  const std::string folder = DataFolder::Path();
  AdMob* ads = AdMob::instance.Get();
  const Recording last = Read(dir_ / "replays/last.replay");

  std::optional<uint64_t> shownAt;
  std::unique_ptr<Watch> watch = Watch::Begin(*host_, [&shownAt](GameHost& replay) { shownAt = replay.GetEngine().time.frameCount; });
  ASSERT_TRUE(watch);
  EXPECT_NE(DataFolder::Path(), folder) << "the replay plays in a scratch folder";
  while (watch->Step()) {
  }
  ASSERT_GT(last.featuredFrom, 0u) << "the last run is the launch's second";
  EXPECT_EQ(shownAt, last.featuredFrom) << "shown from the start of its run, the launch before it played unseen";
  const auto& player = dynamic_cast<const SessionPlayer&>(watch->Host().Session());
  EXPECT_FALSE(player.WentAnotherWay());
  EXPECT_EQ(player.Summary(), last.end);
  watch.reset();

  EXPECT_EQ(GlobalsToJson(), globals);
  EXPECT_EQ(Contents(dir_), files);
  EXPECT_EQ(engine.time.frameCount, frame);
  EXPECT_TRUE(Random::State() == random);
  EXPECT_EQ(DataFolder::Path(), folder);
  EXPECT_EQ(AdMob::instance.Get(), ads);
  EXPECT_EQ(&Engine::Current(), &engine);
  EXPECT_FALSE(engine.ApplicationPaused());

  Tap(540, 1300);
  Step(90);
  const Played played = Play(EndLaunch());
  EXPECT_EQ(played.status, 0) << played.verdict;
}

}  // namespace
}  // namespace brontor::test
