// `brontor --replay` from the command line, as a player or a tool runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "app/replay_file.h"
#include "tests/replay/golden_runs.h"
#include "tests/test_folder.h"

namespace brontor {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Ran {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::vector<std::string> out, err;
};

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ReplayCommand : public ::testing::Test {
 protected:
  ReplayCommand() : dir_(TestFolder("brontor_replay_cli")) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~ReplayCommand() override { fs::remove_all(dir_); }

  Ran Run(const std::string& args) {
    const std::string command = std::string(BRONTOR_EXE) + " " + args + " > " + (dir_ / "out.txt").string() + " 2> " +
                                (dir_ / "err.txt").string() + " < /dev/null";
    const int raw = std::system(command.c_str());
    Ran r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    r.out = Lines(dir_ / "out.txt");
    r.err = Lines(dir_ / "err.txt");
    return r;
  }
  std::vector<uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
    return dir_ / name;
  }
  // Refused: status 2, one line saying why on standard error, nothing played.
  void ExpectRefused(const Ran& r, const std::string& reason, const std::string& what) {
    EXPECT_EQ(r.status, 2) << what;
    EXPECT_TRUE(r.out.empty()) << what;
    ASSERT_EQ(r.err.size(), 1u) << what;
    EXPECT_EQ(r.err[0].rfind("brontor: ", 0), 0u) << what << ": " << r.err[0];
    EXPECT_NE(r.err[0].find(reason), std::string::npos) << what << ": " << r.err[0];
  }

  fs::path dir_;
};

TEST_F(ReplayCommand, AnAutopilotLevelPlaysBackWithTheSameScoreCoinsAndFrameCount) {
  const std::string data = (dir_ / "data").string();
  const Ran played = Run("--headless --autoplay --seed 4 --levels 1 --data-dir " + data);
  ASSERT_EQ(played.status, 0);
  ASSERT_FALSE(played.out.empty());
  const float score = Json::parse(played.out[0])["score"].get<float>();
  const Ran saves = Run("save show --data-dir " + data);
  std::string shown;
  for (const std::string& line : saves.out) shown += line;
  const int coins = Json::parse(shown)["records"][0]["values"]["coins"].get<int>();
  Recording recording;
  std::string error;
  ASSERT_TRUE(ReadRecordingFile(data + "/replays/last.replay", recording, error)) << error;

  const Ran replay = Run("--headless --replay " + data + "/replays/last.replay");
  EXPECT_EQ(replay.status, 0);
  ASSERT_EQ(replay.out.size(), 1u);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(replay.out[0], m, std::regex("^The run ended exactly as recorded: score ([0-9.]+), coins ([0-9]+), "
                                                            "diamonds [0-9]+, fuel [0-9.]+, level [0-9]+, ([0-9]+) frames\\.$")))
      << replay.out[0];
  EXPECT_EQ(std::stof(m[1]), score);
  EXPECT_EQ(std::stoi(m[2]), coins);
  EXPECT_EQ(std::stoull(m[3]), recording.end.frames);
}

// Every byte position of a small recording is tried in process (tests/replay/replay_test.cpp);
// here a spread of them goes through the real program, which must refuse each, never crash.
TEST_F(ReplayCommand, AFlippedByteAnywhereIsRefusedWithStatusTwo) {
  const std::vector<uint8_t> good = Bytes(test::GoldenPath(BRONTOR_GOLDENS, test::kGoldenRuns[0]));
  ASSERT_GT(good.size(), 64u);
  std::vector<size_t> positions;
  // The head (name, format, build), a spread over the body, and the checksum itself.
  for (size_t i = 0; i < 8; ++i) positions.push_back(i);
  for (size_t i = 8; i + 4 < good.size(); i += good.size() / 12) positions.push_back(i);
  for (size_t i = good.size() - 4; i < good.size(); ++i) positions.push_back(i);
  for (size_t i : positions) {
    std::vector<uint8_t> bytes = good;
    bytes[i] ^= 0x5a;
    ExpectRefused(Run("--headless --replay " + Write("flipped.replay", bytes).string()), "cannot be played back: it is",
                  "byte " + std::to_string(i));
  }
}

TEST_F(ReplayCommand, WhatItCannotPlayIsRefusedWithOneLine) {
  fs::create_directories(dir_ / "folder");
  const std::string text = "not a replay\n";
  struct Case {
    std::string args, reason;
  };
  const Case cases[] = {
      {"--headless --replay " + (dir_ / "missing.replay").string(), "there is no such file"},
      {"--headless --replay " + (dir_ / "folder").string(), "it is not a file"},
      {"--headless --replay " + Write("empty.replay", {}).string(), "it is not a Brontor replay"},
      {"--headless --replay " + Write("text.replay", {text.begin(), text.end()}).string(), "it is not a Brontor replay"},
      {"--replay x --autoplay", "--replay cannot be combined"},
  };
  for (const Case& c : cases) ExpectRefused(Run(c.args), c.reason, c.args);
  const Ran help = Run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(std::any_of(help.out.begin(), help.out.end(), [](const std::string& l) { return l.find("--replay") != std::string::npos; }));
}

}  // namespace
}  // namespace brontor
