#include "app/ad_commands.h"

#include "app/automation.h"
#include "app/game_host.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

Json LedgerRequests(const AdLedger& ledger) {
  Json list = Json::array();
  for (const AdLedger::Request& r : ledger.requests) {
    Json extras = Json::object();
    for (const auto& [key, value] : r.request.extras) extras[key] = value;
    list.push_back({{"format", AdFormatName(r.format)}, {"extras", extras}});
  }
  return list;
}

Json LedgerConsent(const AdLedger& ledger) {
  Json list = Json::array();
  for (const ConsentCall& c : ledger.consent)
    list.push_back({{"network", c.network}, {"setting", c.setting}, {"value", c.value}});
  return list;
}

}  // namespace

void AddAdCommands(AutomationChannel& channel, GameHost& host) {
  SimulatedAdService& ads = host.GetAds();
  channel.AddCommand("ads", "ads mode -- the simulated ad service is ready, never or fail from now on",
                     [&ads](const Json& r) -> Json {
    std::string text = AutomationChannel::String(r, "mode");
    SimulatedAdMode mode;
    if (!ParseAdMode(text, mode)) throw AutomationError("ads: mode must be ready, never or fail, got '" + text + "'");
    ads.SetMode(mode);
    return Json{{"mode", AdModeName(mode)}};
  });
  channel.AddStateField("ads", [&ads]() -> Json {
    return Json{{"mode", AdModeName(ads.Mode())},
                {"rewarded", AdStateName(ads.StateOf(AdFormat::Rewarded))},
                {"interstitial", AdStateName(ads.StateOf(AdFormat::Interstitial))},
                {"banner", ads.BannerShown()},
                {"requests", LedgerRequests(ads.Ledger())},
                {"consent", LedgerConsent(ads.Ledger())}};
  });
}

}  // namespace brontor
