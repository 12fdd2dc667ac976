#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/app/offscreen_game.h"
#include "tests/test_folder.h"

namespace brontor {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int kWidth = 270, kHeight = 480;

// The mean relative luminance of the screen rectangle that the world points span.
double MeanLuminance(const test::Picture& picture, test::OffscreenGame& w, const std::vector<std::array<float, 3>>& points) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& p : points) {
    Json s = w.Ask({{"cmd", "project"}, {"x", p[0]}, {"y", p[1]}, {"z", p[2]}})["screen"];
    x0 = std::min(x0, s[0].get<float>()), x1 = std::max(x1, s[0].get<float>());
    y0 = std::min(y0, s[1].get<float>()), y1 = std::max(y1, s[1].get<float>());
  }
  return picture.MeanLuminance(int(x0), int(y0), int(x1), int(y1));
}

// One frame under each of the fourteen skies, the car at its place on the start screen: its
// roof, what the chase camera sees most of, against the open road beside it, by the contrast
// ratio of relative luminances ((lighter + 0.05) / (darker + 0.05)).
TEST(SkyContrast, ThePlayersCarStandsOutFromTheRoadUnderEverySky) {
  const fs::path dir = TestFolder("brontor_sky");
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "preferences.json") << "{\"DialogShown\": 1}\n";
  test::OffscreenGame window(dir / "data", kWidth, kHeight);
  std::set<int> steps;
  for (int i = 0; i < 14; ++i) {
    window.Ask({{"cmd", "reload"}});
    window.Ask({{"cmd", "step"}, {"frames", 2}});
    Json state = window.Ask({{"cmd", "state"}});
    ASSERT_TRUE(state["ok"].get<bool>()) << state.dump().substr(0, 300);
    const int step = state["world"]["skyCounter"].get<int>() - 1;
    steps.insert(step);
    const std::string shot = (dir / ("sky" + std::to_string(step) + ".png")).string();
    Json answer = window.Ask({{"cmd", "screenshot"}, {"file", shot}});
    if (!answer["ok"].get<bool>()) GTEST_SKIP() << "no offscreen GL here: " << answer.dump();
    test::Picture picture;
    ASSERT_TRUE(picture.Load(shot)) << shot;
    const float x = state["car"]["x"].get<float>(), z = state["car"]["z"].get<float>();
    // The starter car's roof panel, and a stretch of its lane's asphalt beside it.
    const double car = MeanLuminance(picture, window, {{x - 0.8f, 2.45f, z - 1.3f}, {x + 0.8f, 2.45f, z + 0.3f}});
    const double road = MeanLuminance(picture, window, {{x + 2.4f, 0, z - 3}, {x + 4.2f, 0, z + 3}});
    const double ratio = (std::max(car, road) + 0.05) / (std::min(car, road) + 0.05);
    EXPECT_GE(ratio, 3.0) << "sky step " << step << ": car " << car << ", road " << road;
  }
  EXPECT_EQ(steps.size(), 14u) << "every sky once";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace brontor
