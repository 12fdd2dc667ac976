#include <gtest/gtest.h>

#include <stdlib.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/app/child_process.h"
#include "tests/test_folder.h"

namespace brontor {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int kWidth = 270, kHeight = 480;

// The window build on the offscreen driver, driven through the channel one request at a time.
class Window {
 public:
  explicit Window(const fs::path& data) : game_(Launch(data)) {}
  static std::vector<std::string> Launch(const fs::path& data) {
    // Drawn without a display, as the end-to-end tests draw.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {BRONTOR_EXE, "--drive", "--seed", "7", "--screen", std::to_string(kWidth) + "x" + std::to_string(kHeight),
            "--data-dir", data.string()};
  }
  Json Ask(const Json& request) {
    game_.Send(request.dump() + "\n");
    std::vector<std::string> lines;
    while (lines.empty() && game_.Pump(lines, 5000)) {
    }
    return lines.empty() ? Json{{"ok", false}, {"error", "no answer"}} : Json::parse(lines[0]);
  }

 private:
  test::ChildProcess game_;
};

double Linear(unsigned char c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The mean relative luminance of the screen rectangle that the world points span.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  double MeanLuminance(Window& w, const std::vector<std::array<float, 3>>& points) const {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& p : points) {
      Json s = w.Ask({{"cmd", "project"}, {"x", p[0]}, {"y", p[1]}, {"z", p[2]}})["screen"];
      x0 = std::min(x0, s[0].get<float>()), x1 = std::max(x1, s[0].get<float>());
      y0 = std::min(y0, s[1].get<float>()), y1 = std::max(y1, s[1].get<float>());
    }
    double sum = 0;
    int n = 0;
    for (int y = std::max(0, int(y0)); y < std::min(height, int(y1)); ++y)
      for (int x = std::max(0, int(x0)); x < std::min(width, int(x1)); ++x, ++n) {
        const unsigned char* c = &rgb[size_t(y * width + x) * 3];
        sum += 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]);
      }
    return n ? sum / n : -1;
  }
};

// One frame under each of the fourteen skies, the car at its place on the start screen: its
// roof, what the chase camera sees most of, against the open road beside it, by the contrast
// ratio of relative luminances ((lighter + 0.05) / (darker + 0.05)).
TEST(SkyContrast, ThePlayersCarStandsOutFromTheRoadUnderEverySky) {
  const fs::path dir = TestFolder("brontor_sky");
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "preferences.json") << "{\"DialogShown\": 1}\n";
  Window window(dir / "data");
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
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &picture.width, &picture.height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << shot;
    picture.rgb.assign(pixels, pixels + size_t(picture.width * picture.height * 3));
    stbi_image_free(pixels);
    const float x = state["car"]["x"].get<float>(), z = state["car"]["z"].get<float>();
    // The starter car's roof panel, and a stretch of its lane's asphalt beside it.
    const double car = picture.MeanLuminance(window, {{x - 0.8f, 2.45f, z - 1.3f}, {x + 0.8f, 2.45f, z + 0.3f}});
    const double road = picture.MeanLuminance(window, {{x + 2.4f, 0, z - 3}, {x + 4.2f, 0, z + 3}});
    const double ratio = (std::max(car, road) + 0.05) / (std::min(car, road) + 0.05);
    EXPECT_GE(ratio, 3.0) << "sky step " << step << ": car " << car << ", road " << road;
  }
  EXPECT_EQ(steps.size(), 14u) << "every sky once";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace brontor
