#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/offscreen_game.h"
#include "tests/test_folder.h"

namespace brontor {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Small: the flash lights the whole screen, and each frame is read back from a PNG.
constexpr int kWidth = 135, kHeight = 240;
constexpr int kPerSecond = 60;
// A rise or a fall of the screen's mean relative luminance that makes half a flash: a fifth of
// the general flash threshold of the accessibility guidelines (0.1), so that even a soft swell
// counts; the scene's own changes while driving stay under a hundredth from frame to frame.
constexpr double kJump = 0.02;

// The whole screen's mean relative luminance, frame by frame, on a drive under the darkest of the
// stormy skies, from shortly before its first strike can come until a second and a half after
// the first flash, at sixty frames a second.
std::vector<double> StormFrames(const fs::path& dir, bool reduceFlashing) {
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "preferences.json")
      << (reduceFlashing ? "{\"DialogShown\": 1, \"ReduceFlashing\": 1}\n" : "{\"DialogShown\": 1}\n");
  test::OffscreenGame game(dir / "data", kWidth, kHeight, {"--frame-time", std::to_string(1.0 / kPerSecond)});
  std::vector<double> frames;
  // The counter names the step shown, plus one.
  for (int i = 0; i < 14 && game.Ask({{"cmd", "state"}})["world"]["skyCounter"] != 12; ++i) {
    game.Ask({{"cmd", "reload"}});
    game.Ask({{"cmd", "step"}, {"frames", 2}});
  }
  const Json state = game.Ask({{"cmd", "state"}});
  if (state["world"]["skyCounter"] != 12 || state["settings"]["reduceFlashing"] != reduceFlashing) {
    ADD_FAILURE() << state.dump().substr(0, 400);
    return frames;
  }
  game.Ask({{"cmd", "tap"}, {"x", kWidth / 2}, {"y", kHeight * 2 / 3}});
  game.Ask({{"cmd", "autoplay"}, {"on", true}});
  // No strike comes in the first twelve game seconds: six at the driving time scale.
  game.Ask({{"cmd", "step"}, {"frames", 5 * kPerSecond}});
  const std::string shot = (dir / "frame.png").string();
  int flashAt = -1;
  // The latest a strike comes is twenty game seconds.
  for (int frame = 0; frame < 6 * kPerSecond && (flashAt < 0 || frame < flashAt + kPerSecond * 3 / 2); ++frame) {
    game.Ask({{"cmd", "step"}, {"frames", 1}});
    const Json answer = game.Ask({{"cmd", "screenshot"}, {"file", shot}});
    if (!answer["ok"].get<bool>()) return {};
    test::Picture picture;
    if (!picture.Load(shot)) return {};
    frames.push_back(picture.MeanLuminance(0, 0, picture.width, picture.height));
    if (flashAt < 0 && frames.size() > 1 && frames.back() - frames[frames.size() - 2] > kJump / 2) flashAt = frame;
  }
  return frames;
}

struct Flashes {
  std::vector<int> at;  // the frame of each flash's peak
  double largestRise = 0;
  int MostInAnySecond() const {
    int most = 0;
    for (size_t i = 0; i < at.size(); ++i)
      most = std::max(most, int(std::upper_bound(at.begin(), at.end(), at[i] + kPerSecond - 1) - at.begin() - i));
    return most;
  }
};

// A flash is a rise of at least kJump from the darkest point since the last flash, then a fall
// of at least kJump from the brightest: turning points found with that much hysteresis.
Flashes Count(const std::vector<double>& frames) {
  Flashes f;
  if (frames.empty()) return f;
  double low = frames[0], high = frames[0];
  int highAt = 0;
  bool rising = false;
  for (int i = 1; i < int(frames.size()); ++i) {
    const double v = frames[size_t(i)];
    if (!rising) {
      low = std::min(low, v);
      if (v - low >= kJump) rising = true, high = v, highAt = i;
    } else if (v > high) {
      high = v, highAt = i;
    } else if (high - v >= kJump) {
      f.at.push_back(highAt);
      f.largestRise = std::max(f.largestRise, high - low);
      rising = false, low = v;
    }
  }
  return f;
}

// The sky's lightning as rendered frames show it, with and without less flashing: without, a
// strike flickers (the measure sees it); with, it flashes no more than three times in any
// second, and less brightly.
TEST(Flashing, LessFlashingKeepsTheLightningToThreeFlashesASecondAtALowerBrightness) {
  const fs::path dir = TestFolder("brontor_flash");
  const std::vector<double> full = StormFrames(dir / "full", false);
  if (full.empty()) GTEST_SKIP() << "no offscreen GL here";
  const std::vector<double> reduced = StormFrames(dir / "reduced", true);
  ASSERT_FALSE(reduced.empty());
  const Flashes flicker = Count(full), gentle = Count(reduced);
  EXPECT_GE(flicker.MostInAnySecond(), 2) << "the measure sees a strike's flicker";
  ASSERT_GE(gentle.at.size(), 1u) << "a strike came and showed";
  EXPECT_LE(gentle.MostInAnySecond(), 3);
  EXPECT_LT(gentle.largestRise, flicker.largestRise / 2);
  std::printf("flashes in the busiest second: %d without, %d with less flashing; largest rise %.3f -> %.3f\n",
              flicker.MostInAnySecond(), gentle.MostInAnySecond(), flicker.largestRise, gentle.largestRise);
  fs::remove_all(dir);
}

// The graphics quality chosen on the settings card, as the window draws: each choice at once,
// the automatic one as the launch chose it, and the stored choice again at the next launch.
TEST(SettingsWindow, TheWindowDrawsAtTheChosenQualityAtOnceAndAtTheNextLaunch) {
  const fs::path dir = TestFolder("brontor_quality");
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "preferences.json") << "{\"DialogShown\": 1}\n";
  auto drawn = [](test::OffscreenGame& game) { return game.Ask({{"cmd", "state"}})["render"].value("quality", ""); };
  {
    test::OffscreenGame game(dir / "data", kWidth, kHeight);
    game.Ask({{"cmd", "step"}, {"frames", 3}});
    const std::string automatic = drawn(game);
    if (automatic.empty()) GTEST_SKIP() << "no offscreen GL here";
    ASSERT_TRUE(game.Ask({{"cmd", "click"}, {"object", "MusicButton/SettingsButton"}})["ok"].get<bool>());
    for (const char* choice : {"LOW", "HIGH", "MEDIUM", "AUTO", "LOW"}) {
      SCOPED_TRACE(choice);
      const Json click = game.Ask({{"cmd", "click"}, {"object", std::string("SettingsPanel/Card/Quality") + choice + "Button"}});
      ASSERT_TRUE(click["ok"].get<bool>()) << click.dump();
      game.Ask({{"cmd", "step"}, {"frames", 1}});
      std::string expected = choice == std::string("AUTO") ? automatic : choice;
      std::transform(expected.begin(), expected.end(), expected.begin(), [](char c) { return char(std::tolower(c)); });
      EXPECT_EQ(drawn(game), expected);
    }
  }
  test::OffscreenGame again(dir / "data", kWidth, kHeight);
  again.Ask({{"cmd", "step"}, {"frames", 3}});
  EXPECT_EQ(drawn(again), "low");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace brontor
