#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/child_process.h"
#include "tests/test_folder.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

struct RunResult {
  int status = -1;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  size_t errorLines = 0;  // every line of standard error
  std::vector<std::string> log;  // and the lines themselves
};

fs::path DirOfThisTest() {
  return fs::temp_directory_path() / ("brontor_e2e_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                      "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Runs the real executable with the given requests on standard input. With keepData the data
// folder stays for the next launch of the same test.
RunResult RunBrontor(const std::string& args, const std::string& input, const std::string& env = "",
                     bool keepData = false) {
  const fs::path dir = DirOfThisTest();
  fs::create_directories(dir);
  std::ofstream(dir / "in.txt") << input;
  std::string cmd = env + " " + std::string(BRONTOR_EXE) + " " + args + " --data-dir " + (dir / "data").string() + " < " +
                    (dir / "in.txt").string() + " > " + (dir / "out.txt").string() + " 2> " + (dir / "err.txt").string();
  RunResult r;
  int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream out(dir / "out.txt");
  for (std::string line; std::getline(out, line);) r.lines.push_back(line);
  std::ifstream err(dir / "err.txt");
  for (std::string line; std::getline(err, line); ++r.errorLines) {
    if (line.rfind("brontor:", 0) == 0) r.errors.push_back(line);
    r.log.push_back(line);
  }
  if (keepData) {
    for (const char* scratch : {"in.txt", "out.txt", "err.txt"}) fs::remove(dir / scratch);
  } else {
    fs::remove_all(dir);
  }
  return r;
}

TEST(EndToEnd, DriveAnswersEveryLineInOrder) {
  RunResult r = RunBrontor("--headless --drive --seed 1",
                           "{\"cmd\":\"step\",\"frames\":10,\"id\":1}\n"
                           "garbage\n"
                           "{\"cmd\":\"state\",\"id\":2}\n"
                           "{\"cmd\":\"warp\"}\n"
                           "{\"cmd\":\"quit\"}\n"
                           "{\"cmd\":\"state\"}\n");
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.lines.size(), 5u) << "one answer per request, nothing after quit";
  Json step = Json::parse(r.lines[0]);
  EXPECT_EQ(step["ok"], true);
  EXPECT_EQ(step["frame"], 10);
  EXPECT_EQ(Json::parse(r.lines[1])["ok"], false);
  Json state = Json::parse(r.lines[2]);
  EXPECT_EQ(state["id"], 2);
  EXPECT_EQ(state["frame"], 10);
  EXPECT_TRUE(state["tags"].is_object());
  EXPECT_EQ(Json::parse(r.lines[3])["ok"], false);
  EXPECT_EQ(Json::parse(r.lines[4])["ok"], true);
}

TEST(EndToEnd, EndOfInputEndsWithStatusZero) {
  RunResult r = RunBrontor("--headless --drive", "{\"cmd\":\"step\",\"frames\":1}\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.lines.size(), 1u);
}

TEST(EndToEnd, CommandLineErrorsExitWithStatusTwoAndOneLinePointingAtHelp) {
  for (const char* args : {"--headless --frames -3", "--headless --seed x", "--headless --screen 10", "--what",
                           "--headless --ads maybe --frames 1", "--headless --data-dir '' --frames 1"}) {
    RunResult r = RunBrontor(args, "");
    EXPECT_EQ(r.status, 2) << args;
    ASSERT_EQ(r.errors.size(), 1u) << args;
    EXPECT_NE(r.errors[0].find("(see --help)"), std::string::npos) << r.errors[0];
    EXPECT_EQ(r.errorLines, 1u) << args << ": the help does not follow the error";
  }
  RunResult version = RunBrontor("--version", "");
  EXPECT_EQ(version.status, 0);
  ASSERT_EQ(version.lines.size(), 1u);
  EXPECT_EQ(version.lines[0].rfind("brontor ", 0), 0u) << version.lines[0];
  RunResult help = RunBrontor("--help", "");
  const bool listsTheKeys = std::any_of(help.lines.begin(), help.lines.end(),
                                        [](const std::string& l) { return l.find("F11") != std::string::npos; });
  EXPECT_TRUE(listsTheKeys) << "the help lists the desktop controls";
  EXPECT_EQ(RunBrontor("--headless --frames 300", "").status, 0);
  EXPECT_EQ(RunBrontor("--headless --ads never --seed 3 --screen 720x1280 --frames 10", "").status, 0);
  EXPECT_EQ(RunBrontor("--help", "").status, 0);
}

// Options that cannot work together, or a headless run with no end, are refused before anything
// starts: no save, no analytics, not even the data folder.
TEST(EndToEnd, ContradictoryOptionsAreRefusedBeforeAnythingStarts) {
  const std::pair<const char*, const char*> cases[] = {
      {"--headless", "--headless needs --frames, --seconds, --drive, --autoplay or --replay"},
      {"--headless --levels 3 --frames 5", "--levels requires --autoplay"},
      {"--headless --continues decline --frames 5", "--continues requires --autoplay"},
      {"--headless --drive --autoplay", "--drive excludes --autoplay"},
      {"--headless --drive --frames 3", "--drive excludes --frames"},
      {"--drive --seconds 2", "--drive excludes --seconds"},
  };
  for (const auto& [args, says] : cases) {
    RunResult r = RunBrontor(args, "", "", true);
    EXPECT_EQ(r.status, 2) << args;
    ASSERT_EQ(r.errorLines, 1u) << args;
    ASSERT_EQ(r.errors.size(), 1u) << args;
    EXPECT_NE(r.errors[0].find(says), std::string::npos) << r.errors[0];
    EXPECT_FALSE(fs::exists(DirOfThisTest() / "data")) << args << ": the game started";
    fs::remove_all(DirOfThisTest());
  }
}

// --stats prints its line at the end of every kind of run, in a window too.
TEST(EndToEnd, StatsArePrintedHeadlessAndInAWindow) {
  const std::pair<const char*, const char*> runs[] = {
      {"--headless --frames 3 --stats", ""},
      {"--headless --drive --stats", ""},
      {"--headless --autoplay --levels 1 --stats --seed 2", ""},
      {"--frames 3 --stats --screen 270x480", "SDL_VIDEODRIVER=offscreen"},
      {"--drive --stats --screen 270x480", "SDL_VIDEODRIVER=offscreen"},
  };
  for (const auto& [args, env] : runs) {
    RunResult r = RunBrontor(args, "{\"cmd\":\"step\",\"frames\":3}\n", env);
    EXPECT_EQ(r.status, 0) << args;
    EXPECT_EQ(std::count_if(r.log.begin(), r.log.end(), [](const std::string& l) { return l.rfind("{\"frames\": ", 0) == 0; }), 1)
        << args;
  }
}

// The window loop reads the desktop's keys between requests; a tilt sent down the channel must
// still steer the car it draws.
TEST(EndToEnd, TiltSteersTheCarInTheWindowToo) {
  // A first start: the consent dialog is answered before the tap that starts the run.
  RunResult r = RunBrontor("--drive --seed 1 --screen 540x960",
                           "{\"cmd\":\"click\",\"object\":\"AcceptButton\"}\n"
                           "{\"cmd\":\"set\",\"field\":\"swipeControl\",\"value\":false}\n"
                           "{\"cmd\":\"tap\",\"x\":270,\"y\":650}\n"
                           "{\"cmd\":\"step\",\"frames\":10}\n"
                           "{\"cmd\":\"state\"}\n"
                           "{\"cmd\":\"tilt\",\"x\":-3}\n"
                           "{\"cmd\":\"step\",\"frames\":30}\n"
                           "{\"cmd\":\"state\"}\n",
                           "SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(r.lines.size(), 8u) << (r.errors.empty() ? "" : r.errors.front());
  Json before = Json::parse(r.lines[4])["car"], after = Json::parse(r.lines[7])["car"];
  ASSERT_TRUE(before.is_object() && after.is_object()) << r.lines[4];
  EXPECT_LT(after["x"].get<float>(), before["x"].get<float>() - 1) << "the car held its line";
}

TEST(EndToEnd, ScreenSetsTheWindowSize) {
  const fs::path shot = fs::temp_directory_path() / ("brontor_e2e_window_" + std::to_string(::getpid()) + ".png");
  RunResult r = RunBrontor("--drive --screen 400x720", "{\"cmd\":\"screenshot\",\"file\":\"" + shot.string() + "\"}\n",
                           "SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(r.lines.size(), 1u);
  // A PNG's size stands big-endian at bytes 16 to 23.
  std::ifstream png(shot, std::ios::binary);
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  EXPECT_EQ(word(16), 400);
  EXPECT_EQ(word(20), 720);
  fs::remove(shot);
}

// The music button's sound-off lasts through the launch, level after level, and is never
// saved: the next launch, on the same data folder, starts with sound on.
TEST(EndToEnd, SoundOffLastsTheLaunchAndTheNextLaunchHasSound) {
  const std::string requests =
      "{\"cmd\":\"click\",\"object\":\"AcceptButton\"}\n"
      "{\"cmd\":\"click\",\"object\":\"MusicButton\"}\n"
      "{\"cmd\":\"reload\"}\n"
      "{\"cmd\":\"save\",\"record\":1}\n"
      "{\"cmd\":\"state\"}\n";
  RunResult first = RunBrontor("--headless --drive --seed 2", requests, "", true);
  ASSERT_EQ(first.lines.size(), 5u);
  EXPECT_EQ(Json::parse(first.lines[1])["ok"], true) << first.lines[1];
  EXPECT_EQ(Json::parse(first.lines[4])["world"]["soundOff"], true);
  RunResult next = RunBrontor("--headless --drive --seed 2", "{\"cmd\":\"state\"}\n");
  ASSERT_EQ(next.lines.size(), 1u);
  EXPECT_EQ(Json::parse(next.lines[0])["world"]["soundOff"], false);
}

// The game's running commentary (the dates, the sky, the fuel bar's width) is there for whoever
// asks for it with --verbose; what goes wrong is said either way.
TEST(EndToEnd, DebugLinesShowOnlyWithVerboseAndWarningsAlways) {
  const fs::path data = DirOfThisTest() / "data";
  fs::create_directories(data);
  std::ofstream(data / "settings.json") << "{\"noSuchSetting\": 1}\n";
  std::ofstream(data / "preferences.json") << "{\"DialogShown\": 1}\n";
  const std::string tap = "{\"cmd\":\"tap\",\"x\":540,\"y\":1300}\n{\"cmd\":\"step\",\"frames\":5}\n";
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    RunResult r = RunBrontor(std::string("--headless --drive --seed 2") + (verbose ? " --verbose" : ""), tap, "", true);
    EXPECT_EQ(r.status, 0);
    auto said = [&](const std::string& start) {
      return std::any_of(r.log.begin(), r.log.end(), [&](const std::string& line) { return line.starts_with(start); });
    };
    for (const char* line : {"Current Date", "Sky counter is :", "Health canvas width : "})
      EXPECT_EQ(said(line), verbose) << line;
    EXPECT_TRUE(said("warning: settings: unknown entry \"noSuchSetting\""));
  }
  fs::remove_all(DirOfThisTest());
}

TEST(EndToEnd, NoDisplaySaysSoAndExitsWithStatusOne) {
  RunResult r = RunBrontor("--frames 1", "", "SDL_VIDEODRIVER=nowhere");
  EXPECT_EQ(r.status, 1);
  ASSERT_FALSE(r.errors.empty());
  EXPECT_NE(r.errors.front().find("--headless"), std::string::npos) << r.errors.front();
}

TEST(EndToEnd, AutoplayReportsEachLevelAndASummary) {
  RunResult r = RunBrontor("--headless --autoplay --levels 2 --seed 2", "");
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.lines.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    Json level = Json::parse(r.lines[i]);
    EXPECT_EQ(level["level"], i + 1);
    EXPECT_EQ(level["cleared"], true);
    for (const char* field : {"score", "time", "smashes", "fuelPickups", "continues"})
      EXPECT_TRUE(level[field].is_number()) << field;
  }
  EXPECT_EQ(Json::parse(r.lines[2])["summary"], Json({{"levels", 2}, {"cleared", 2}, {"continues", 0}}));
  EXPECT_EQ(RunBrontor("--headless --autoplay --levels 0", "").status, 2);
  EXPECT_EQ(RunBrontor("--headless --autoplay --continues maybe", "").status, 2);
}

TEST(EndToEnd, ScreenshotsThatCannotBeWrittenAnswerErrors) {
  const fs::path dir = brontor::TestFolder("brontor_shots");
  fs::create_directories(dir / "folder");
  const std::string good = (dir / "frame.png").string();
  // Each failed once with "ok": true.
  const std::string bad[] = {(dir / "folder").string(), "/dev/full", (dir / "missing" / "x.png").string()};
  std::string input = "{\"cmd\":\"step\",\"frames\":2}\n";
  input += Json{{"cmd", "screenshot"}, {"file", good}}.dump() + "\n";
  for (const std::string& file : bad) input += Json{{"cmd", "screenshot"}, {"file", file}}.dump() + "\n";
  RunResult r = RunBrontor("--drive --screen 270x480", input, "SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(r.lines.size(), 5u) << (r.errors.empty() ? "" : r.errors.front());
  Json shot = Json::parse(r.lines[1]);
  if (!shot["ok"].get<bool>() && shot["error"].get<std::string>().find("renderer") != std::string::npos)
    GTEST_SKIP() << "no offscreen GL here: " << shot.dump();
  EXPECT_TRUE(shot["ok"].get<bool>()) << shot.dump();
  EXPECT_GT(fs::file_size(good), 100u);
  for (size_t i = 0; i < std::size(bad); ++i) {
    Json a = Json::parse(r.lines[2 + i]);
    EXPECT_EQ(a["ok"], false) << bad[i] << ": " << a.dump();
    EXPECT_NE(a["error"].get<std::string>().find(bad[i]), std::string::npos) << a.dump();
  }
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  fs::remove_all(dir);
}

// The real program, asked one request at a time: the autopilot plays a level to its end, then a
// finger presses "(Tap to Continue)" for three frames, as a quick tap does.
TEST(EndToEnd, ALongTapOnTapToContinueShowsTheNextStartScreen) {
  const fs::path dir = brontor::TestFolder("brontor_e2e_long_tap");
  fs::remove_all(dir);
  brontor::test::ChildProcess game({BRONTOR_EXE, "--headless", "--drive", "--seed", "3", "--data-dir", dir.string()});
  ASSERT_TRUE(game.Started());
  std::vector<std::string> answers;
  auto ask = [&](const Json& request) {
    const size_t before = answers.size();
    game.Send(request.dump() + "\n");
    while (answers.size() == before && game.Pump(answers, 5000)) {
    }
    return answers.size() > before ? Json::parse(answers.back()) : Json();
  };
  auto runState = [&] { return ask({{"cmd", "state"}})["run"]["state"]; };
  ask({{"cmd", "click"}, {"object", "AcceptButton"}});
  // Level 4 ends on level 5, whose start screen opens no control choice and no interstitial.
  ask({{"cmd", "set"}, {"field", "firstRun"}, {"value", false}});
  ask({{"cmd", "set"}, {"field", "level"}, {"value", 4}});
  ask({{"cmd", "save"}, {"record", 1}});
  ask({{"cmd", "reload"}});
  ask({{"cmd", "autoplay"}, {"on", true}});
  for (int frames = 0; frames < 6000 && runState() != "finished"; frames += 5) ask({{"cmd", "step"}, {"frames", 5}});
  ASSERT_EQ(runState(), "finished");
  ask({{"cmd", "autoplay"}, {"on", false}});
  auto continueShown = [&] {
    const Json ui = ask({{"cmd", "ui"}, {"object", "ContinueText"}});
    return ui["ok"] == true && ui["elements"][0]["active"] == true;
  };
  for (int frames = 0; frames < 90 && !continueShown(); ++frames) ask({{"cmd", "step"}, {"frames", 1}});
  ASSERT_TRUE(continueShown());
  ask({{"cmd", "press"}, {"x", 540}, {"y", 1500}});
  ask({{"cmd", "step"}, {"frames", 3}});
  ask({{"cmd", "release"}, {"x", 540}, {"y", 1500}});
  ask({{"cmd", "step"}, {"frames", 2}});
  const Json state = ask({{"cmd", "state"}});
  EXPECT_EQ(state["run"]["state"], "start");
  EXPECT_EQ(state["globals"]["level"], 5);
  EXPECT_EQ(state["car"]["enabled"], false);
  game.Send("{\"cmd\":\"quit\"}\n");
  while (game.Pump(answers, 1000)) {
  }
  EXPECT_EQ(game.Wait(), 0);
  fs::remove_all(dir);
}

}  // namespace
