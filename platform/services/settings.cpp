#include "platform/services/settings.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <variant>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

// A settings file is a few hundred bytes; anything far bigger is not one.
constexpr std::streamsize kMaxSettingsBytes = 64 * 1024;

constexpr std::array<std::pair<GraphicsQuality, const char*>, 4> kQualityNames{{
    {GraphicsQuality::Auto, "auto"},
    {GraphicsQuality::Low, "low"},
    {GraphicsQuality::Medium, "medium"},
    {GraphicsQuality::High, "high"},
}};

enum class Kind { WebAddress, Id, OptionalId, Count, Flag, Quality };

struct Rule {
  Kind kind;
  int min = 0;
  int max = 0;
};

using Slot = std::variant<std::string*, int*, bool*, GraphicsQuality*>;

struct Entry {
  std::string_view name;
  Rule rule;
  Slot (*slot)(Settings&);
};

constexpr Rule kCount{Kind::Count, 0, 10000};

// Every entry of the file, by its dotted name ("links.store" is "store" inside "links").
const std::array<Entry, 17> kEntries{{
    {"links.store", {Kind::WebAddress}, [](Settings& s) -> Slot { return &s.links.store; }},
    {"links.privacyPolicy", {Kind::WebAddress}, [](Settings& s) -> Slot { return &s.links.privacyPolicy; }},
    {"links.feedbackFormRegular", {Kind::WebAddress}, [](Settings& s) -> Slot { return &s.links.feedbackFormRegular; }},
    {"links.feedbackFormReturning", {Kind::WebAddress},
     [](Settings& s) -> Slot { return &s.links.feedbackFormReturning; }},
    {"adUnits.rewarded", {Kind::Id}, [](Settings& s) -> Slot { return &s.adUnits.rewarded; }},
    {"adUnits.interstitial", {Kind::Id}, [](Settings& s) -> Slot { return &s.adUnits.interstitial; }},
    {"adUnits.banner", {Kind::Id}, [](Settings& s) -> Slot { return &s.adUnits.banner; }},
    {"push.appId", {Kind::OptionalId}, [](Settings& s) -> Slot { return &s.push.appId; }},
    {"attribution.appId", {Kind::OptionalId}, [](Settings& s) -> Slot { return &s.attribution.appId; }},
    {"attribution.devKey", {Kind::OptionalId}, [](Settings& s) -> Slot { return &s.attribution.devKey; }},
    {"attribution.debug", {Kind::Flag}, [](Settings& s) -> Slot { return &s.attribution.debug; }},
    {"analytics.gameKey", {Kind::OptionalId}, [](Settings& s) -> Slot { return &s.analytics.gameKey; }},
    {"analytics.secretKey", {Kind::OptionalId}, [](Settings& s) -> Slot { return &s.analytics.secretKey; }},
    {"rating.launches", kCount, [](Settings& s) -> Slot { return &s.rating.launches; }},
    {"rating.customEvents", kCount, [](Settings& s) -> Slot { return &s.rating.customEvents; }},
    {"rating.days", {Kind::Count, 0, 3650}, [](Settings& s) -> Slot { return &s.rating.days; }},
    {"graphics.quality", {Kind::Quality}, [](Settings& s) -> Slot { return &s.graphics.quality; }},
}};

bool IsPlainText(const std::string& s) {
  for (unsigned char c : s)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool IsWebAddress(const std::string& s) {
  for (std::string_view scheme : {"https://", "http://"})
    if (s.size() > scheme.size() && s.compare(0, scheme.size(), scheme) == 0) return IsPlainText(s);
  return false;
}

const char* Expected(const Rule& rule) {
  switch (rule.kind) {
    case Kind::WebAddress: return "a web address starting with https:// or http://";
    case Kind::Id: return "a non-empty id without spaces";
    case Kind::OptionalId: return "an id without spaces (or empty)";
    case Kind::Count: return "a whole number";
    case Kind::Flag: return "true or false";
    case Kind::Quality: return "one of \"auto\", \"low\", \"medium\", \"high\"";
  }
  return "";
}

// Puts the value into the slot when the rule accepts it.
bool Take(const Json& value, const Rule& rule, const Slot& slot) {
  switch (rule.kind) {
    case Kind::WebAddress:
    case Kind::Id:
    case Kind::OptionalId: {
      if (!value.is_string()) return false;
      const std::string text = value.get<std::string>();
      const bool ok = rule.kind == Kind::WebAddress ? IsWebAddress(text)
                                                    : (IsPlainText(text) && (rule.kind == Kind::OptionalId || !text.empty()));
      if (ok) *std::get<std::string*>(slot) = text;
      return ok;
    }
    case Kind::Count: {
      if (!value.is_number_integer()) return false;
      const int64_t n = value.get<int64_t>();
      if (n < rule.min || n > rule.max) return false;
      *std::get<int*>(slot) = static_cast<int>(n);
      return true;
    }
    case Kind::Flag:
      if (!value.is_boolean()) return false;
      *std::get<bool*>(slot) = value.get<bool>();
      return true;
    case Kind::Quality: {
      const auto quality = value.is_string() ? GraphicsQualityNamed(value.get<std::string>()) : std::nullopt;
      if (quality) *std::get<GraphicsQuality*>(slot) = *quality;
      return quality.has_value();
    }
  }
  return false;
}

std::string Shown(const Slot& slot) {
  return std::visit(
      [](auto* p) -> std::string {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, GraphicsQuality>) return Json(GraphicsQualityName(*p)).dump();
        else return Json(*p).dump();
      },
      slot);
}

std::string Brief(const Json& value) {
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

std::string Expectation(const Rule& rule) {
  std::string text = Expected(rule);
  if (rule.kind == Kind::Count) text += " from " + std::to_string(rule.min) + " to " + std::to_string(rule.max);
  return text;
}

const Entry* FindEntry(std::string_view name) {
  for (const Entry& e : kEntries)
    if (e.name == name) return &e;
  return nullptr;
}

// Walks the file's objects down to their values, naming each by its dotted path.
void Apply(const Json& node, const std::string& name, Settings& settings, const std::string& source) {
  if (node.is_object() && !FindEntry(name)) {
    for (const auto& [key, value] : node.items()) Apply(value, name.empty() ? key : name + "." + key, settings, source);
    return;
  }
  const Entry* entry = FindEntry(name);
  if (!entry) {
    Log::Warning("settings: unknown entry \"" + name + "\" in " + source + " ignored");
    return;
  }
  const Slot slot = entry->slot(settings);
  if (!Take(node, entry->rule, slot))
    Log::Warning("settings: \"" + name + "\" in " + source + " must be " + Expectation(entry->rule) + ", not " +
                 Brief(node) + "; keeping " + Shown(slot));
}

}  // namespace

std::optional<GraphicsQuality> GraphicsQualityNamed(std::string_view name) {
  for (auto [quality, text] : kQualityNames)
    if (name == text) return quality;
  return std::nullopt;
}

const char* GraphicsQualityName(GraphicsQuality quality) {
  for (auto [q, text] : kQualityNames)
    if (q == quality) return text;
  return "auto";
}

Settings ParseSettings(std::string_view text, const std::string& source) {
  Settings settings;
  const Json doc = Json::parse(text.begin(), text.end(), nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("settings: " + source + " is not a JSON object of settings; using the defaults for every entry");
    return settings;
  }
  Apply(doc, "", settings, source);
  return settings;
}

Settings LoadSettings(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Settings{};
  std::string text;
  text.resize(kMaxSettingsBytes + 1);
  in.read(text.data(), kMaxSettingsBytes + 1);
  if (in.bad()) {
    Log::Warning("settings: cannot read " + path + "; using the defaults for every entry");
    return Settings{};
  }
  text.resize(static_cast<size_t>(in.gcount()));
  if (static_cast<std::streamsize>(text.size()) > kMaxSettingsBytes) {
    Log::Warning("settings: " + path + " is far too big for a settings file; using the defaults for every entry");
    return Settings{};
  }
  return ParseSettings(text, path);
}

const Settings& SettingsOf(const Engine& engine) {
  if (const Settings* settings = engine.GetService<Settings>()) return *settings;
  static const Settings defaults;
  return defaults;
}

}  // namespace brontor
