#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <iostream>

namespace brontor {
namespace {

bool ParseScreen(const std::string& text, int& w, int& h) {
  int a = 0, b = 0;
  char x = 0, extra = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &a, &x, &b, &extra) != 3) return false;
  if ((x != 'x' && x != 'X') || a < 64 || b < 64 || a > 16384 || b > 16384) return false;
  w = a;
  h = b;
  return true;
}

// Validators with one clear line each (CLI11's own range texts are hard to read).
// 64-bit bounds: a long is 32 bits in the browser build, too narrow for a seed.
CLI::Validator Whole(long long lo, long long hi) {
  return CLI::Validator(
      [lo, hi](std::string& v) -> std::string {
        char* end = nullptr;
        errno = 0;
        long long n = std::strtoll(v.c_str(), &end, 10);
        if (v.empty() || *end != '\0' || errno != 0) return "expected a whole number, got '" + v + "'";
        if (n < lo || n > hi) return "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + v;
        return "";
      },
      "N");
}

CLI::Validator Real(double lo, double hi) {
  return CLI::Validator(
      [lo, hi](std::string& v) -> std::string {
        char* end = nullptr;
        double n = std::strtod(v.c_str(), &end);
        if (v.empty() || *end != '\0' || !std::isfinite(n)) return "expected a number, got '" + v + "'";
        if (n < lo || n > hi) return "expected a number from " + CLI::detail::to_string(lo) + " to " + CLI::detail::to_string(hi) + ", got " + v;
        return "";
      },
      "S");
}

// An option that names a folder: an empty name would quietly mean the default one.
CLI::Validator NotEmpty() {
  return CLI::Validator([](std::string& v) -> std::string { return v.empty() ? "expected a folder, got an empty name" : ""; },
                        "DIR");
}

constexpr const char* kDesktopControls = R"(
Playing in a window:
  mouse click            tap (buttons, the start tap)
  mouse drag             swipe to change lanes
  Left / Right arrows    swipe left / right
  A / D                  tilt left / right (with tilt steering chosen)
  gamepad d-pad, stick   swipe, tilt
  F11                    full screen on and off
)";

// One line for the player: what was wrong and where to read more, not the whole help.
ParseResult BadOption(const std::string& message) {
  std::cerr << "brontor: " << message << " (see --help)\n";
  return {ParseResult::Outcome::Exit, 2};
}

}  // namespace

ParseResult ParseCommandLine(int argc, char** argv, Options& o) {
  CLI::App app{"Brontor: a retro arcade driving game.", "brontor"};
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.set_version_flag("--version", std::string("brontor ") + BRONTOR_VERSION, "Print the version and exit");
  app.footer(kDesktopControls);
  app.add_flag("--headless", o.headless,
               "Run the full game without a window or sound device (with --frames, --seconds, --drive or --autoplay)");
  auto* drive = app.add_flag("--drive", o.drive, "Read JSON requests on standard input, one answer per line on standard output");
  app.add_option("--seed", o.seed, "Seed for the game's random source")->check(Whole(0, 4294967295LL));
  app.add_option("--data-dir", o.dataDir, "Folder for save files and preferences (default: the per-user data folder)")
      ->check(NotEmpty());
  auto* frames = app.add_option("--frames", o.frames, "Run this many frames, then exit")->check(Whole(1, 1000000000LL));
  auto* seconds = app.add_option("--seconds", o.seconds, "Run this many game seconds, then exit")->check(Real(0.001, 1e7));
  app.add_option("--frame-time", o.frameTime, "Fixed real seconds per frame when stepping (default 1/30)")
      ->check(Real(0.001, 1.0));
  std::string screen;
  app.add_option("--screen", screen, "Screen size WxH in pixels: the window's size, or the headless screen's (default 1080x1920)");
  app.add_option("--level", o.level, "Start at this level (stored as the player's level)")->check(Whole(1, 100000));
  app.add_option("--ads", o.ads, "Simulated ad service: ready, never or fail (default ready)")
      ->check(CLI::IsMember({"ready", "never", "fail"}));
  app.add_flag("--stats", o.stats, "Print run statistics as JSON to standard error at exit, in a window or headless");
  app.add_flag("--verbose", o.verbose, "Also print the game's debug lines to standard error");
  auto* autoplay =
      app.add_flag("--autoplay", o.autoplay, "Let the autopilot play; one JSON line per level played on standard output");
  app.add_option("--levels", o.levels, "With --autoplay: stop after this many levels")
      ->check(Whole(1, 1000000))
      ->needs(autoplay);
  app.add_option("--continues", o.continues, "With --autoplay: take or decline the continues offered (default take)")
      ->check(CLI::IsMember({"take", "decline"}))
      ->needs(autoplay);
  // The channel's requests step the frames and its autoplay command hands over the steering.
  drive->excludes(autoplay)->excludes(frames)->excludes(seconds);
  app.add_option("--replay", o.replay,
                 "Play a recording back (in the window, or with --headless): exit 0 if the run ends exactly as "
                 "recorded, 1 if play goes another way, 2 if the file cannot be played");
  app.add_option("--record", o.record, "Also write the whole launch to this file as a recording when it ends");
  auto* save = app.add_subcommand("save", "Save-file tools");
  auto* show = save->add_subcommand("show", "Print the three save records of the data folder as JSON");
  save->require_subcommand(1);
  // Options such as --data-dir may follow the subcommand.
  save->fallthrough();
  show->fallthrough();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << app.help();
    return {ParseResult::Outcome::Exit, 0};
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return {ParseResult::Outcome::Exit, 0};
  } catch (const CLI::ParseError& e) {
    return BadOption(e.what());
  }
  if (!screen.empty()) {
    if (!ParseScreen(screen, o.screenWidth, o.screenHeight))
      return BadOption("--screen: expected WxH such as 1080x1920, got '" + screen + "'");
    o.screenGiven = true;
  }
  // A replay plays only what was recorded.
  if (!o.replay.empty() && (o.drive || o.autoplay || !o.record.empty()))
    return BadOption("--replay cannot be combined with --drive, --autoplay or --record");
  o.saveShow = save->parsed() && show->parsed();
  // A replay stops where its recording did.
  if (!o.saveShow && o.headless && !o.drive && !o.autoplay && !o.frames && !o.seconds && o.replay.empty())
    return BadOption("--headless needs --frames, --seconds, --drive, --autoplay or --replay to know when to stop");
  return {};
}

}  // namespace brontor
