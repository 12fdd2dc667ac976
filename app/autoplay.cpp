#include "app/autoplay.h"

#include <iostream>

#include "app/automation.h"
#include "app/game_host.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

// Far longer than a level takes even at a level's worst: a level still going after this many
// game seconds means the autopilot no longer finds its way.
constexpr double kStuckAfterSeconds = 3600;

Autopilot::Continues ContinuesFrom(const std::string& word) {
  return word == "decline" ? Autopilot::Continues::Decline : Autopilot::Continues::Take;
}

Json Summary(const AutopilotTotals& totals) {
  return {{"levels", totals.levels}, {"cleared", totals.cleared}, {"continues", totals.continues}};
}

}  // namespace

void AddAutoplayCommands(AutomationChannel& channel, GameHost& host) {
  auto pilot = std::make_shared<std::unique_ptr<Autopilot>>();
  channel.AddCommand("autoplay", "autoplay on, [continues] -- hands the steering to the autopilot (continues: take or "
                     "decline), or takes it back",
                     [&host, pilot](const Json& r) -> Json {
    auto on = r.find("on");
    if (on == r.end() || !on->is_boolean()) throw AutomationError("autoplay needs 'on': true or false");
    std::string continues = "take";
    if (r.contains("continues")) continues = AutomationChannel::String(r, "continues");
    if (continues != "take" && continues != "decline") throw AutomationError("continues must be 'take' or 'decline'");
    if (*pilot) (*pilot)->Stop();
    host.beforeFrame = nullptr;
    if (!on->get<bool>()) return Json::object();
    // A fresh autopilot, which keeps the reports of the levels it plays from now on.
    *pilot = std::make_unique<Autopilot>(host, ContinuesFrom(continues));
    Autopilot* p = pilot->get();
    host.beforeFrame = [p] { p->BeforeFrame(); };
    return Json::object();
  });
  channel.AddStateField("autoplay", [&host, pilot]() -> Json {
    Json levels = Json::array();
    int played = 0;
    if (*pilot) {
      for (const LevelReport& r : (*pilot)->Reports()) levels.push_back(ToJson(r));
      played = (*pilot)->Totals().levels;
    }
    return Json{{"on", static_cast<bool>(host.beforeFrame)}, {"levels", levels}, {"levelsPlayed", played}};
  });
}

AutoplaySession::AutoplaySession(GameHost& host, const Options& options, std::ostream& out)
    : host_(host), out_(out), levels_(options.levels), pilot_(host, ContinuesFrom(options.continues)) {
  pilot_.onLevel = [this](const LevelReport& r) {
    out_ << ToJson(r).dump() << '\n' << std::flush;
    levelSince_ = host_.GetEngine().time.time;
  };
  host_.beforeFrame = [this] { pilot_.BeforeFrame(); };
}

AutoplaySession::~AutoplaySession() {
  host_.beforeFrame = nullptr;
  pilot_.Stop();
  out_ << Json{{"summary", Summary(pilot_.Totals())}}.dump() << '\n' << std::flush;
}

bool AutoplaySession::Done() const { return levels_ && pilot_.Totals().levels >= *levels_; }

bool AutoplaySession::Stuck() const { return host_.GetEngine().time.time - levelSince_ > kStuckAfterSeconds; }

int RunAutoplay(GameHost& host, const Options& options) {
  AutoplaySession session(host, options, std::cout);
  Engine& engine = host.GetEngine();
  for (long frame = 0; !session.Done(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && engine.time.time >= *options.seconds) break;
    if (session.Stuck()) {
      std::cerr << "brontor: the autopilot is stuck: a level has gone on for an hour of game time\n";
      return 1;
    }
    host.Frame();
  }
  return 0;
}

}  // namespace brontor
