#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brontor {

class Engine;

// How much the renderer may spend on a frame; Auto lets it choose from the frame times it measures.
enum class GraphicsQuality { Auto, Low, Medium, High };
const char* GraphicsQualityName(GraphicsQuality quality);
// The quality a name ("auto", "low", "medium", "high") stands for; nothing for any other text.
std::optional<GraphicsQuality> GraphicsQualityNamed(std::string_view name);

// Every address, id and condition of the game's outside services, in one place. The values below
// are the defaults; a settings file (data/settings.json shows every entry, its default and what
// it is for) overrides any of them. Read once at launch; nothing changes them afterwards.
struct Settings {
  struct Links {
    // Follows the share text, and the desktop rating prompt's "rate" button opens it.
    std::string store = "https://play.google.com/store/apps/details?id=com.brontor.game";
    std::string privacyPolicy = "https://brontor.example/privacy";
    // The two feedback forms: for regular players, and for players who come back after a while.
    std::string feedbackFormRegular = "https://brontor.example/feedback/regular";
    std::string feedbackFormReturning = "https://brontor.example/feedback/returning";
    bool operator==(const Links&) const = default;
  } links;
  // The advertising service's ad units, one per format. The defaults are the service's public
  // test units, which show test ads only.
  struct AdUnits {
    std::string rewarded = "ca-app-pub-3940256099942544/5224354917";
    std::string interstitial = "ca-app-pub-3940256099942544/1033173712";
    std::string banner = "ca-app-pub-3940256099942544/6300978111";
    bool operator==(const AdUnits&) const = default;
  } adUnits;
  // Empty ids mean "not configured": the desktop stand-ins need none, a phone build must set them.
  struct Push {
    std::string appId;
    bool operator==(const Push&) const = default;
  } push;
  struct Attribution {
    std::string appId;
    std::string devKey;
    bool debug = false;
    bool operator==(const Attribution&) const = default;
  } attribution;
  struct AnalyticsKeys {
    std::string gameKey;
    std::string secretKey;
    bool operator==(const AnalyticsKeys&) const = default;
  } analytics;
  // The rating prompt shows once all three hold: this many launches, this many custom events (the
  // scene counts one each time the player sets off on a new track) and this many days since the
  // first launch.
  struct Rating {
    int launches = 5;
    int customEvents = 1;
    int days = 3;
    bool operator==(const Rating&) const = default;
  } rating;
  struct Graphics {
    GraphicsQuality quality = GraphicsQuality::Auto;
    bool operator==(const Graphics&) const = default;
  } graphics;

  bool operator==(const Settings&) const = default;
};

// Reads the settings file at path. A missing file means the defaults. A file that cannot be read
// as JSON, an unknown entry, or an entry whose value is wrong each log one line saying so, and
// the default stands for what could not be taken. Comments (// and /* */) are allowed.
Settings LoadSettings(const std::string& path);
// The same from text already in hand; source names it in the log lines.
Settings ParseSettings(std::string_view text, const std::string& source);

// The settings the app registered with the engine, or the defaults when none are registered
// (tests that build a single component).
const Settings& SettingsOf(const Engine& engine);

}  // namespace brontor
