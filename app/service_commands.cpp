#include "app/service_commands.h"

#include <cstdio>

#include "app/automation.h"
#include "platform/core/preferences.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

// A short fingerprint of a picture, so a driver can tell two captures apart.
std::string Fingerprint(const std::vector<uint8_t>& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// The store keeps integers and strings; GetString answers its fallback for an integer.
Json PreferenceValue(const Preferences& prefs, const std::string& key) {
  if (!prefs.HasKey(key)) return nullptr;
  const std::string a = prefs.GetString(key, "a"), b = prefs.GetString(key, "b");
  if (a == b) return a;
  return prefs.GetInt(key);
}

const char* InFocusName(InFocusDisplay mode) {
  switch (mode) {
    case InFocusDisplay::None: return "none";
    case InFocusDisplay::InAppAlert: return "inAppAlert";
    case InFocusDisplay::Notification: return "notification";
  }
  return "none";
}

Json SharesJson(const ShareService& share) {
  Json list = Json::array();
  for (const SharedItem& item : share.Shared())
    list.push_back({{"file", item.request.file},
                    {"subject", item.request.subject},
                    {"text", item.request.text},
                    {"pictureBytes", item.picture.size()},
                    {"picture", item.picture.empty() ? Json(nullptr) : Json(Fingerprint(item.picture))}});
  return list;
}

Json VibrationsJson(const Haptics& haptics) {
  Json list = Json::array();
  for (HapticPattern pattern : haptics.Played()) list.push_back(HapticPatternName(pattern));
  return list;
}

Json PlayerSettingsJson(const PlayerSettingsValues& v) {
  return Json{{"musicVolume", JsonFloat(v.musicVolume)},
              {"effectsVolume", JsonFloat(v.effectsVolume)},
              {"quality", GraphicsQualityName(v.quality)},
              {"vibration", v.vibration},
              {"reduceMotion", v.reduceMotion},
              {"reduceFlashing", v.reduceFlashing},
              {"largeText", v.largeText}};
}

Json ServicesJson(AppServices& services) {
  const RatingService::Record& rating = services.Rating().GetRecord();
  const PushService::Record& push = services.Push().GetRecord();
  const AttributionService& attribution = services.Attribution();
  return Json{{"urls", services.Urls().Opened()},
              {"clipboard", services.GetClipboard().LastText()},
              {"rating",
               {{"asked", rating.asked},
                {"forced", rating.forced},
                {"customEvents", rating.customEvents},
                {"shown", rating.shown},
                {"open", services.Rating().PromptOpen()}}},
              {"shareCount", services.Share().ShareCount()},
              {"shares", SharesJson(services.Share())},
              {"push",
               {{"initStarts", push.initStarts},
                {"handlersSet", push.handlersSet},
                {"initEnds", push.initEnds},
                {"opened", push.opened},
                {"inFocus", InFocusName(push.inFocus)},
                {"appId", push.appId}}},
              {"attribution",
               {{"starts", attribution.Starts()}, {"running", attribution.Running()}, {"appId", attribution.Config().appId}}},
              {"analyticsStarted", services.GetAnalytics().Started()},
              {"vibrationCount", services.GetHaptics().PlayCount()},
              {"vibrations", VibrationsJson(services.GetHaptics())}};
}

}  // namespace

void AddServiceCommands(AutomationChannel& channel, GameHost& host) {
  channel.AddStateField("services", [&host] { return ServicesJson(host.GetServices()); });
  channel.AddStateField("settings", [&host] { return PlayerSettingsJson(host.GetServices().GetPlayerSettings().Values()); });
  channel.AddCommand("prefs", "prefs key -- one entry of the preference store; answers value",
                     [&host](const Json& r) -> Json {
    const std::string key = AutomationChannel::String(r, "key");
    auto* prefs = host.GetEngine().GetService<Preferences>();
    if (!prefs) throw AutomationError("there is no preference store");
    return Json{{"value", PreferenceValue(*prefs, key)}};
  });
  channel.AddCommand("notify", "notify [title] -- delivers an opened push notification",
                     [&host, sent = 0](const Json& r) mutable -> Json {
    PushOpenedResult result;
    if (r.contains("title")) result.title = AutomationChannel::String(r, "title");
    result.notificationId = "notify-" + std::to_string(++sent);
    host.GetServices().Push().DeliverOpened(std::move(result));
    return Json::object();
  });
}

}  // namespace brontor
