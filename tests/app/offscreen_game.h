/*
 * Lets tests run the windowed game without a display and measure the brightness of what it draws.
 * OffscreenGame starts the process and exchanges one JSON request for one answer; a screenshot
 * requested that way can be loaded into a Picture and averaged.
 */
#pragma once

#include <stdlib.h>

#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/child_process.h"

namespace brontor::test {

// The window build on the offscreen driver, driven through the channel one request at a time.
class OffscreenGame {
 public:
  OffscreenGame(const std::filesystem::path& data, int width, int height, std::vector<std::string> more = {})
      : game_(Launch(data, width, height, std::move(more))) {}
  // Blocks until an answer arrives. If none does, the caller gets an ordinary failure object, so
  // checking "ok" covers both cases.
  nlohmann::json Ask(const nlohmann::json& request) {
    game_.Send(request.dump() + "\n");
    std::vector<std::string> lines;
    while (lines.empty() && game_.Pump(lines, 5000)) {
    }
    return lines.empty() ? nlohmann::json{{"ok", false}, {"error", "no answer"}} : nlohmann::json::parse(lines[0]);
  }

 private:
  // Sets the variable in the test's own process for the child to inherit, so it must run before
  // game_ is constructed.
  static std::vector<std::string> Launch(const std::filesystem::path& data, int width, int height,
                                         std::vector<std::string> more) {
    // Drawn without a display, as the end-to-end tests draw.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::vector<std::string> args{BRONTOR_EXE, "--drive", "--seed", "7", "--screen",
                                  std::to_string(width) + "x" + std::to_string(height), "--data-dir", data.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  ChildProcess game_;
};

// One channel of a pixel in linear light.
inline double Linear(unsigned char c) {
  const double v = c / 255.0;
  // The sRGB curve: 10 / 255 is about 0.039 and takes the straight part, 11 / 255 the power.
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
inline double RelativeLuminance(const unsigned char* rgb) {
  // The weights add up to 1, so white gives 1.
  return 0.2126 * Linear(rgb[0]) + 0.7152 * Linear(rgb[1]) + 0.0722 * Linear(rgb[2]);
}

// A PNG as 8-bit RGB.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool Load(const std::string& file) {
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 3);
    if (!pixels) return false;
    rgb.assign(pixels, pixels + size_t(width * height * 3));
    stbi_image_free(pixels);
    return true;
  }
  double MeanLuminance(int x0, int y0, int x1, int y1) const {
    double sum = 0;
    int n = 0;
    // The rectangle excludes x1 and y1 and is clipped to the picture; -1 means nothing was left.
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(width, x1); ++x, ++n) sum += RelativeLuminance(&rgb[size_t(y * width + x) * 3]);
    return n ? sum / n : -1;
  }
};

}  // namespace brontor::test
