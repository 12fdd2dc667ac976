#include "app/game_commands.h"

#include <algorithm>

#include "app/ad_commands.h"
#include "app/automation.h"
#include "app/autoplay.h"
#include "app/progression_commands.h"
#include "app/service_commands.h"
#include "app/view_commands.h"
#include "app/world_commands.h"

#include <iostream>
#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "game/state/field_ranges.h"
#include "game/state/state_json.h"
#include "game/tutorial/tutorial_script.h"
#include "platform/render/gl_renderer.h"
#include "platform/ui/ui_system.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

Json ColorJson(Color c) { return Json::array({JsonFloat(c.r), JsonFloat(c.g), JsonFloat(c.b), JsonFloat(c.a)}); }

Json ElementJson(const UiElementInfo& e) {
  Json j{{"path", e.path},
         {"active", e.object && e.object->ActiveInHierarchy()},
         {"rect", Json::array({JsonFloat(e.rect.x), JsonFloat(e.rect.y), JsonFloat(e.rect.w), JsonFloat(e.rect.h)})},
         {"hit", e.hit}};
  if (e.text) j["text"] = *e.text;
  if (e.fontSize) j["fontSize"] = JsonFloat(*e.fontSize);
  if (e.textSize) j["textSize"] = Json::array({JsonFloat(e.textSize->x), JsonFloat(e.textSize->y)});
  if (e.textCut) j["textCut"] = *e.textCut;
  if (e.fill) j["fill"] = JsonFloat(*e.fill);
  if (e.interactable) j["interactable"] = *e.interactable;
  if (e.value) j["value"] = JsonFloat(*e.value);
  if (e.on) j["on"] = *e.on;
  if (e.color) j["color"] = ColorJson(*e.color);
  if (e.focused) j["focused"] = true;
  return j;
}

// The player's car: the object tagged "Player", or the car controller's object once the
// finish line has taken the tag away.
MoveCar* FindCar(Engine& engine) {
  if (Object* player = engine.FindWithTag("Player"))
    if (auto* mc = player->GetComponent<MoveCar>()) return mc;
  for (Object* o : engine.AllObjects())
    if (auto* mc = o->GetComponent<MoveCar>()) return mc;
  return nullptr;
}

Json CarStatsJson(const MoveCar& mc) {
  return Json{{"noOfCarSmashed", mc.noOfCarSmashed},     {"noOfHealthPickup", mc.noOfHealthPickup},
              {"noOfNitroPickup", mc.noOfNitroPickup},   {"noOfDiamondPickup", mc.noOfDiamondPickup},
              {"noOfBusHit", mc.noOfBusHit},             {"noOfLowHealth", mc.noOfLowHealth},
              {"timer", mc.timer}};
}

// The run controller's word, or "tutorial" while the guided run halts for a lesson.
std::string RunState(Engine& engine, GameController& gc) {
  std::string state = gc.RunStateName();
  if (state != "driving" && state != "target") return state;
  return TutorialScript::HaltedIn(engine) ? "tutorial" : state;
}

Object* FindUiObject(Engine& engine, const std::string& nameOrPath) {
  if (Object* o = engine.Find(nameOrPath)) return o;
  return engine.FindAny(nameOrPath);
}

}  // namespace

void AddGameCommands(AutomationChannel& channel, GameHost& host) {
  Engine& engine = host.GetEngine();
  AddProgressionCommands(channel, host);
  channel.AddStateField("run", [&engine]() -> Json {
    auto* gc = engine.FindObjectOfType<GameController>();
    if (!gc) return nullptr;
    return Json{{"currentScore", JsonFloat(gc->currentScore)},
                {"levelTarget", JsonFloat(gc->levelTarget)},
                {"coinPickedCount", gc->coinPickedCount},
                {"isPause", gc->isPause},
                {"state", RunState(engine, *gc)}};
  });
  channel.AddStateField("car", [&engine]() -> Json {
    MoveCar* mc = FindCar(engine);
    if (!mc) return nullptr;
    Object& o = mc->GetObject();
    Vec3 p = o.transform.Position();
    return Json{{"active", o.ActiveInHierarchy()}, {"x", JsonFloat(p.x)}, {"y", JsonFloat(p.y)},
                {"z", JsonFloat(p.z)},           {"laneNumber", mc->laneNumber}, {"moveSpeed", JsonFloat(mc->moveSpeed)},
                {"health", JsonFloat(mc->health)}, {"maxHealth", JsonFloat(mc->maxHealth)}, {"tag", o.tag},
                {"enabled", mc->Enabled()},      {"boosted", mc->NitroActive()}, {"body", mc->ShownBody()},
                {"stats", CarStatsJson(*mc)}};
  });
  channel.AddCommand("ui", "ui [object] -- the shown user-interface objects (or that one): path, rect, hit, text, "
                     "fill, ...",
                     [&engine, &host](const Json& r) -> Json {
    UiSystem& ui = host.GetUi();
    Json list = Json::array();
    if (r.contains("object")) {
      std::string name = AutomationChannel::String(r, "object");
      Object* o = FindUiObject(engine, name);
      if (!o) throw AutomationError("no object named '" + name + "'");
      auto info = ui.Describe(*o);
      if (!info) throw AutomationError("'" + name + "' is not part of the user interface");
      list.push_back(ElementJson(*info));
    } else {
      for (const UiElementInfo& e : ui.Describe(engine)) list.push_back(ElementJson(e));
    }
    return Json{{"elements", list}};
  });
  channel.AddCommand("click", "click object, [force] -- presses a button as a player would; fails when it is hidden, "
                     "not interactable or covered (force: true presses it all the same)",
                     [&engine, &host](const Json& r) -> Json {
    std::string name = AutomationChannel::String(r, "object");
    Object* o = FindUiObject(engine, name);
    if (!o) throw AutomationError("no object named '" + name + "'");
    bool force = false;
    if (auto f = r.find("force"); f != r.end()) {
      if (!f->is_boolean()) throw AutomationError("argument 'force' must be true or false");
      force = f->get<bool>();
    }
    std::string error;
    if (!host.GetUi().Click(*o, &error, force)) throw AutomationError(error);
    return Json::object();
  });
  channel.AddStateField("globals", [] { return GlobalsToJson(); });
  AddAdCommands(channel, host);
  channel.AddStateField("render", [&host]() -> Json {
    const RenderStats& st = host.GetRenderer().Stats();
    Json render{{"headless", host.GetRenderer().IsHeadless()}, {"drawCalls", st.drawCalls}, {"triangles", st.triangles},
                {"meshInstances", st.meshInstances}, {"overlayQuads", st.overlayQuads}};
    // The quality the window draws at now.
    if (const auto* gl = dynamic_cast<const GlRenderer*>(&host.GetRenderer())) render["quality"] = QualityName(gl->Quality());
    return render;
  });
  channel.AddCommand("set", "set field, value -- sets a GlobalVariables field, car.health or car.moveSpeed in memory, "
                     "within its range",
                     [&engine](const Json& r) -> Json {
    std::string field = AutomationChannel::String(r, "field");
    if (!r.contains("value")) throw AutomationError("missing argument 'value'");
    if (field == "car.health" || field == "car.moveSpeed") {
      MoveCar* mc = FindCar(engine);
      if (!mc) throw AutomationError("there is no car in the scene");
      const bool health = field == "car.health";
      // A car holds no more fuel than its tank, and goes from parked to its top speed: a boost's,
      // or the table's where the gift box has raised it past that.
      const FieldRange<float> range{0, health ? mc->maxHealth : std::max(MoveCar::kTopSpeed, kMaxRewardCarSpeed)};
      const float v = AutomationChannel::Float(r, "value");
      if (!range.Holds(v)) throw AutomationError("field '" + field + "' expects a value " + RangeText(range));
      (health ? mc->health : mc->moveSpeed) = v;
      return Json::object();
    }
    std::string error;
    if (!SetGlobal(field, r["value"], error)) throw AutomationError(error);
    return Json::object();
  });
  channel.AddCommand("save", "save record -- runs the store of record 1, 2 or 3", [](const Json& r) -> Json {
    std::string error;
    if (!SaveRecord(AutomationChannel::Integer(r, "record"), error)) throw AutomationError(error);
    return Json::object();
  });
  channel.AddCommand("load", "load record -- runs the load of record 1, 2 or 3; answers loaded", [](const Json& r) -> Json {
    std::string error;
    bool loaded = false;
    if (!LoadRecord(AutomationChannel::Integer(r, "record"), loaded, error)) throw AutomationError(error);
    return Json{{"loaded", loaded}};
  });
  channel.AddCommand("screenshot", "screenshot file -- writes a PNG of the current frame (only when rendering)",
                     [&host](const Json& r) -> Json {
    std::string file = AutomationChannel::String(r, "file");
    if (host.GetRenderer().IsHeadless()) throw AutomationError("screenshots need the window build (run without --headless)");
    std::string error;
    if (!host.CaptureScreenshot(file, error)) throw AutomationError("could not write '" + file + "': " + error);
    return Json{{"file", file}};
  });
  AddServiceCommands(channel, host);
  AddWorldCommands(channel, host);
  AddViewCommands(channel, host);
  AddAutoplayCommands(channel, host);
}

bool StartOrExplain(GameHost& host) {
  std::string error;
  if (host.Start(error)) return true;
  std::cerr << "brontor: " << error << '\n';
  return false;
}

}  // namespace brontor
