#include "app/automation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "game/state/state_json.h"
#include "platform/services/analytics_record.h"

namespace brontor {

using Json = nlohmann::json;

Json JsonFloat(float value) { return FloatToJson(value); }

// Clock readings to the microsecond: the float frame time would otherwise show as 0.1000000052.
static double Seconds(double t) { return std::round(t * 1e6) / 1e6; }

AutomationChannel::AutomationChannel(GameHost& host) : host_(host) { AddCoreCommands(); }

double AutomationChannel::Number(const Json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end()) throw AutomationError(std::string("missing argument '") + key + "'");
  if (!it->is_number()) throw AutomationError(std::string("argument '") + key + "' must be a number");
  double v = it->get<double>();
  if (!std::isfinite(v)) throw AutomationError(std::string("argument '") + key + "' must be finite");
  return v;
}

int AutomationChannel::Integer(const Json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end()) throw AutomationError(std::string("missing argument '") + key + "'");
  if (!it->is_number_integer()) throw AutomationError(std::string("argument '") + key + "' must be an integer");
  // Read at full width first: a plain conversion would cut 4294967297 to 1.
  const bool inRange = it->is_number_unsigned()
                           ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                           : it->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                 it->get<int64_t>() <= std::numeric_limits<int>::max();
  if (!inRange) throw AutomationError(std::string("argument '") + key + "' is out of range for a 32-bit integer");
  return static_cast<int>(it->get<int64_t>());
}

float AutomationChannel::Float(const Json& r, const char* key) {
  return ToFloat(Number(r, key), (std::string("argument '") + key + "'").c_str());
}

float AutomationChannel::ToFloat(double value, const char* what) {
  if (std::fabs(value) > std::numeric_limits<float>::max())
    throw AutomationError(std::string(what) + " is out of range for a float");
  return static_cast<float>(value);
}

std::string AutomationChannel::String(const Json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end()) throw AutomationError(std::string("missing argument '") + key + "'");
  if (!it->is_string()) throw AutomationError(std::string("argument '") + key + "' must be a string");
  return it->get<std::string>();
}

Vec2 AutomationChannel::Point(const Json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end()) throw AutomationError(std::string("missing argument '") + key + "'");
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    throw AutomationError(std::string("argument '") + key + "' must be [x, y]");
  const std::string what = std::string("argument '") + key + "'";
  return {ToFloat((*it)[0].get<double>(), what.c_str()), ToFloat((*it)[1].get<double>(), what.c_str())};
}

void AutomationChannel::StepFrames(long frames) {
  for (long i = 0; i < frames; ++i) host_.Frame();
}

Json AutomationChannel::State() {
  Engine& e = host_.GetEngine();
  Json s;
  s["scene"] = "Game";
  s["frame"] = e.time.frameCount;
  s["timeScale"] = JsonFloat(e.time.timeScale);
  std::map<std::string, int> tags;
  for (Object* o : e.AllObjects())
    if (o->ActiveInHierarchy() && o->tag != "Untagged") ++tags[o->tag];
  s["tags"] = tags;
  for (auto& [name, field] : stateFields_) s[name] = field();
  return s;
}

void AutomationChannel::AddCoreCommands() {
  AddCommand("step", "step frames: N | seconds: S -- runs N frames (S real seconds, rounded to frames) at the fixed "
             "frame time",
             [this](const Json& r) {
    long frames = 0;
    if (r.contains("frames")) {
      frames = Integer(r, "frames");
    } else if (r.contains("seconds")) {
      double seconds = Number(r, "seconds");
      // Bounded before rounding: a huge count does not fit the rounding's result.
      if (seconds < 0 || seconds > 1e9) throw AutomationError("step: seconds must be between 0 and 1000000000");
      frames = std::lround(seconds / host_.GetOptions().frameTime);
    } else {
      throw AutomationError("step needs 'frames' or 'seconds'");
    }
    if (frames < 0 || frames > 1000000) throw AutomationError("step: frames must be between 0 and 1000000");
    StepFrames(frames);
    const Time& t = host_.GetEngine().time;
    return Json{{"frame", t.frameCount}, {"realTime", Seconds(t.realtimeSinceStartup)}, {"gameTime", Seconds(t.time)}};
  });

  auto finger = [](const Json& r) {
    if (!r.contains("finger")) return 0;
    int f = Integer(r, "finger");
    if (f < 0 || f > 9) throw AutomationError("finger must be between 0 and 9");
    return f;
  };
  auto point = [](const Json& r) { return Vec2{Float(r, "x"), Float(r, "y")}; };
  AddCommand("press", "press x, y, [finger] -- a touch begins at a screen point (pixels, origin top left), from the "
             "next frame",
             [this, finger, point](const Json& r) {
    host_.GetInput().Press(finger(r), point(r));
    return Json::object();
  });
  AddCommand("move", "move x, y, [finger] -- the touch moves there", [this, finger, point](const Json& r) {
    host_.GetInput().Move(finger(r), point(r));
    return Json::object();
  });
  AddCommand("release", "release x, y, [finger] -- the touch ends there", [this, finger, point](const Json& r) {
    host_.GetInput().Release(finger(r), point(r));
    return Json::object();
  });
  AddCommand("tap", "tap x, y -- press, one frame, release, one frame", [this, point](const Json& r) {
    Vec2 p = point(r);
    host_.GetInput().Press(0, p);
    StepFrames(1);
    host_.GetInput().Release(0, p);
    StepFrames(1);
    return Json{{"frame", host_.GetEngine().time.frameCount}};
  });
  AddCommand("swipe", "swipe from: [x, y], to: [x, y], [frames] -- press, move over the frames (default 4), release",
             [this](const Json& r) {
    Vec2 from = Point(r, "from"), to = Point(r, "to");
    int frames = r.contains("frames") ? Integer(r, "frames") : 4;
    if (frames < 1 || frames > 600) throw AutomationError("swipe: frames must be between 1 and 600");
    Input& in = host_.GetInput();
    in.Press(0, from);
    StepFrames(1);
    for (int k = 1; k < frames; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(frames);
      in.Move(0, from + (to - from) * t);
      StepFrames(1);
    }
    in.Release(0, to);
    StepFrames(1);
    return Json{{"frame", host_.GetEngine().time.frameCount}};
  });
  AddCommand("tilt", "tilt x -- sets the accelerometer reading x (in g) until changed", [this](const Json& r) {
    float x = Float(r, "x");
    Vec3 a = host_.GetInput().Acceleration();
    host_.GetInput().SetAcceleration({x, a.y, a.z});
    return Json::object();
  });
  AddCommand("key", "key name -- a key pressed as on a desktop: up, down, left, right, enter or escape; the arrows "
             "move the focus while controls for the keys are up (a panel, the start screen's buttons), and left and "
             "right swipe otherwise; from the next frame",
             [this](const Json& r) {
    static const std::pair<const char*, NavKey> kKeys[] = {{"up", NavKey::Up},       {"down", NavKey::Down},
                                                            {"left", NavKey::Left},   {"right", NavKey::Right},
                                                            {"enter", NavKey::Submit}, {"escape", NavKey::Back}};
    const std::string name = String(r, "name");
    const auto* key = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const auto& k) { return name == k.first; });
    if (key == std::end(kKeys)) throw AutomationError("key: name must be up, down, left, right, enter or escape");
    Input& in = host_.GetInput();
    const bool arrow = key->second != NavKey::Submit && key->second != NavKey::Back;
    if (!arrow || in.Navigating()) {
      in.Navigate(key->second);
    } else if (key->second == NavKey::Left || key->second == NavKey::Right) {
      // As the desktop's arrow keys swipe: from the middle of the screen, 200 pixels aside.
      constexpr int kKeySwipeFinger = 90;
      const Vec2 middle{static_cast<float>(in.ScreenWidth()) / 2, static_cast<float>(in.ScreenHeight()) / 2};
      in.Press(kKeySwipeFinger, middle);
      in.Release(kKeySwipeFinger, middle + Vec2{key->second == NavKey::Left ? -200.0f : 200.0f, 0});
    }
    return Json::object();
  });
  AddCommand("state", "state -- the game state: globals, run, car, tags, ads, world, services, settings, ...",
             [this](const Json&) { return State(); });
  AddCommand("objects", "objects tag -- the active objects with that tag: name, path, x, y, z",
             [this](const Json& r) {
    std::string tag = String(r, "tag");
    Json list = Json::array();
    for (Object* o : host_.GetEngine().FindGameObjectsWithTag(tag)) {
      Vec3 p = o->transform.Position();
      list.push_back({{"name", o->name}, {"path", o->Path()}, {"x", JsonFloat(p.x)}, {"y", JsonFloat(p.y)}, {"z", JsonFloat(p.z)}});
    }
    return Json{{"objects", list}};
  });
  AddCommand("spawn", "spawn template, x, y, z -- places a copy of the template at that world point",
             [this](const Json& r) {
    std::string name = String(r, "template");
    Vec3 pos{Float(r, "x"), Float(r, "y"), Float(r, "z")};
    Engine& e = host_.GetEngine();
    Object* tmpl = e.FindTemplate(name);
    if (!tmpl) throw AutomationError("no template named '" + name + "'");
    std::erase_if(spawned_, [](const Ref<Object>& o) { return !o; });
    if (spawned_.size() >= kMaxSpawned)
      throw AutomationError("spawn: " + std::to_string(kMaxSpawned) +
                            " spawned objects are live, the most there may be; reload, or wait until some are gone");
    Object* copy = e.Instantiate(*tmpl, pos, tmpl->transform.LocalRotation());
    spawned_.emplace_back(copy);
    return Json{{"name", copy->name}};
  });
  AddCommand("events", "events -- the analytics events sent since the last events request, oldest first",
             [this](const Json&) {
    Json list = Json::array();
    for (const AnalyticsEvent& ev : host_.GetAnalytics().Drain()) list.push_back(EventJson(ev));
    return Json{{"events", list}};
  });
  AddCommand("reload", "reload -- loads the game scene again, as between levels", [this](const Json&) {
    host_.GetEngine().LoadSceneNow();
    return Json{{"frame", host_.GetEngine().time.frameCount}};
  });
  AddCommand("help", "help -- every command with its arguments, one line each", [this](const Json&) {
    Json lines = Json::array();
    for (const auto& [name, usage] : usages_) lines.push_back(usage);
    return Json{{"commands", lines}};
  });
  AddCommand("quit", "quit -- ends the program after answering", [this](const Json&) {
    quit_ = true;
    return Json::object();
  });
}

// How deep brackets nest outside strings. Copying or printing a value recurses once per level,
// so a request nested deeper than any real one is refused before it is parsed.
static int NestingDepth(const std::string& line) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : line) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::string AutomationChannel::HandleLine(const std::string& line) {
  Json answer;
  Json request;
  auto refuse = [](const std::string& error) { return Json{{"ok", false}, {"error", error}}.dump(); };
  // The parser would stop at a NUL and run what stands before it.
  if (line.find('\0') != std::string::npos) return refuse("request line holds a NUL byte");
  if (NestingDepth(line) > kMaxRequestDepth)
    return refuse("request nests deeper than " + std::to_string(kMaxRequestDepth) + " levels");
  try {
    request = Json::parse(line);
  } catch (const Json::parse_error&) {
    return refuse("request is not valid JSON");
  } catch (const Json::exception& e) {
    // A number beyond a double's range and the like: the text is JSON, the value is not ours.
    return refuse(std::string("request cannot be read: ") + e.what());
  }
  if (request.is_object() && request.contains("id")) answer["id"] = request["id"];
  try {
    if (!request.is_object()) throw AutomationError("request must be a JSON object");
    auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) throw AutomationError("request needs a string 'cmd'");
    auto it = commands_.find(cmd->get<std::string>());
    if (it == commands_.end()) throw AutomationError("unknown command '" + cmd->get<std::string>() + "'");
    Json result = it->second(request);
    if (result.is_object())
      for (auto& [k, v] : result.items()) answer[k] = v;
    answer["ok"] = true;
    host_.Session().Requested(it->first, line);
  } catch (const AutomationError& e) {
    answer["ok"] = false;
    answer["error"] = e.what();
  } catch (const Json::exception& e) {
    answer["ok"] = false;
    answer["error"] = std::string("bad argument: ") + e.what();
  } catch (const std::exception& e) {
    // Every line gets its answer, whatever went wrong in a handler.
    answer["ok"] = false;
    answer["error"] = std::string("request failed: ") + e.what();
  }
  // Invalid UTF-8 in an echoed id or text must not turn the answer into an exception.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AutomationChannel::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    out << HandleLine(line) << '\n';
    out.flush();
  }
}

}  // namespace brontor
