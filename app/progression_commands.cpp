#include "app/progression_commands.h"

#include "app/automation.h"
#include "game/garage/car_shop_manager.h"
#include "game/state/state_json.h"

namespace brontor {

using Json = nlohmann::json;

void AddProgressionCommands(AutomationChannel& channel, GameHost& host) {
  Engine& engine = host.GetEngine();
  channel.AddCommand("clock", "clock advance: S | set: date -- moves the wall clock forward or sets it; answers now",
                     [&host](const Json& r) -> Json {
    SettableClock& clock = host.GetClock();
    const bool advance = r.contains("advance"), set = r.contains("set");
    if (advance && set) throw AutomationError("clock takes 'advance' or 'set', not both");
    if (advance) clock.Advance(AutomationChannel::Number(r, "advance"));
    if (set) {
      DateTime at;
      std::string error;
      if (!DateFromJson(r["set"], at, error)) throw AutomationError("argument 'set' " + error);
      clock.Set(at);
    }
    return Json{{"now", DateToJson(clock.Now())}};
  });
  channel.AddStateField("garage", [&engine]() -> Json {
    auto* garage = engine.FindObjectOfType<CarShopManager>();
    if (!garage) return nullptr;
    return Json{{"carSelected", garage->carSelected}, {"open", garage->IsOpen()}};
  });
}

}  // namespace brontor
