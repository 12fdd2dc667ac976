#include "game/state/state_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "game/state/level_range.h"

namespace brontor {
namespace {

using nlohmann::json;

constexpr const char* kKindNames[] = {"Unspecified", "Utc", "Local"};

json ToValue(int32_t v) { return v; }
json ToValue(bool v) { return v; }
json ToValue(float v) { return FloatToJson(v); }
json ToValue(DateTime v) { return DateToJson(v); }
template <class T, size_t N>
json ToValue(const std::array<T, N>& values) {
  json out = json::array();
  for (const T& v : values) out.push_back(ToValue(v));
  return out;
}

bool Refuse(std::string& error, const std::string& what) {
  error = what;
  return false;
}

bool FromValue(const json& in, int32_t& out, std::string& error) {
  if (!in.is_number_integer()) return Refuse(error, "expects an integer");
  const bool isSigned = in.is_number_unsigned() ? false : true;
  if (isSigned ? (in.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                  in.get<int64_t>() > std::numeric_limits<int32_t>::max())
               : in.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
    return Refuse(error, "expects a 32-bit integer");
  out = isSigned ? static_cast<int32_t>(in.get<int64_t>()) : static_cast<int32_t>(in.get<uint64_t>());
  return true;
}

bool FromValue(const json& in, bool& out, std::string& error) {
  if (!in.is_boolean()) return Refuse(error, "expects true or false");
  out = in.get<bool>();
  return true;
}

bool FromValue(const json& in, float& out, std::string& error) {
  if (!in.is_number()) return Refuse(error, "expects a number");
  const float v = static_cast<float>(in.get<double>());
  if (!std::isfinite(v)) return Refuse(error, "expects a number within the range of a float");
  out = v;
  return true;
}

bool FromValue(const json& in, DateTime& out, std::string& error) {
  const char* shape = "expects {\"ticks\": integer, \"kind\": \"Unspecified\" | \"Utc\" | \"Local\"}";
  if (!in.is_object() || !in.contains("ticks") || !in.contains("kind")) return Refuse(error, shape);
  const json& ticks = in["ticks"];
  const json& kind = in["kind"];
  if (!ticks.is_number_integer() || !kind.is_string()) return Refuse(error, shape);
  if (ticks.is_number_integer() && !ticks.is_number_unsigned() && ticks.get<int64_t>() < 0)
    return Refuse(error, "expects ticks from 0 to " + std::to_string(DateTime::kMaxTicks));
  if (ticks.get<uint64_t>() > DateTime::kMaxTicks)
    return Refuse(error, "expects ticks from 0 to " + std::to_string(DateTime::kMaxTicks));
  for (int k = 0; k < 3; ++k) {
    if (kind.get<std::string>() == kKindNames[k]) {
      out = DateTime::FromTicks(ticks.get<uint64_t>(), static_cast<DateTime::Kind>(k));
      return true;
    }
  }
  return Refuse(error, shape);
}

template <class T, size_t N>
bool FromValue(const json& in, std::array<T, N>& out, std::string& error) {
  if (!in.is_array() || in.size() != N) return Refuse(error, "expects an array of " + std::to_string(N));
  std::array<T, N> values{};
  for (size_t i = 0; i < N; ++i) {
    if (!FromValue(in[i], values[i], error)) {
      error = "element " + std::to_string(i) + " " + error;
      return false;
    }
  }
  out = values;
  return true;
}

struct Field {
  const char* name;
  std::function<json()> get;
  std::function<bool(const json&, std::string&)> set;
};

// A value no saved game could hold is refused; the text names the allowed range. Empty: fine.
template <class T>
using Check = std::function<std::string(const T&)>;

template <class T>
Field MakeField(const char* name, T& field, Check<T> check = nullptr) {
  return Field{name, [&field] { return ToValue(field); },
               [&field, check](const json& in, std::string& error) {
                 T value{};
                 if (!FromValue(in, value, error)) return false;
                 if (check != nullptr) {
                   if (std::string problem = check(value); !problem.empty()) return Refuse(error, problem);
                 }
                 field = value;
                 return true;
               }};
}

std::string RangeText(double lo, double hi) {
  json l = lo, h = hi;
  if (lo == std::trunc(lo)) l = static_cast<int64_t>(lo);
  if (hi == std::trunc(hi)) h = static_cast<int64_t>(hi);
  return "from " + l.dump() + " to " + h.dump();
}

template <class T>
Check<T> Between(T lo, T hi) {
  return [lo, hi](const T& v) { return v >= lo && v <= hi ? std::string() : "expects a value " + RangeText(lo, hi); };
}

template <class T, size_t N>
Check<std::array<T, N>> EachBetween(T lo, T hi) {
  return [lo, hi](const std::array<T, N>& values) {
    for (size_t i = 0; i < N; ++i)
      if (values[i] < lo || values[i] > hi) return "element " + std::to_string(i) + " expects a value " + RangeText(lo, hi);
    return std::string();
  };
}

// Full fuel and speed from nothing up to what upgrades can reach.
std::string CarPropertiesProblem(const CarPropertyTable& table) {
  for (size_t car = 0; car < table.size(); ++car) {
    if (table[car][0] < 0 || table[car][0] > kMaxCarFuel)
      return "car " + std::to_string(car) + " fuel expects a value " + RangeText(0, kMaxCarFuel);
    if (table[car][1] < 0 || table[car][1] > kMaxCarSpeed)
      return "car " + std::to_string(car) + " speed expects a value " + RangeText(0, kMaxCarSpeed);
  }
  return {};
}

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

const std::vector<Field>& Fields() {
  using G = GlobalVariables;
  using Cars = std::array<bool, kCarCount>;
  static const std::vector<Field> fields = {
      MakeField<int32_t>("level", G::level, Between<int32_t>(1, kHighestLevel)),
      MakeField<int32_t>("coins", G::coins, Between<int32_t>(0, kIntMax)),
      MakeField<int32_t>("diamonds", G::diamonds, Between<int32_t>(0, kIntMax)),
      MakeField("highScore", G::highScore),
      MakeField("firstRun", G::firstRun),
      MakeField<Cars>("isCarUnlocked", G::isCarUnlocked,
                      [](const Cars& v) { return v[0] ? std::string() : "expects car 0 unlocked (it is always owned)"; }),
      MakeField<int32_t>("currentCar", G::currentCar, Between<int32_t>(0, kCarCount - 1)),
      MakeField<std::array<int32_t, kCarCount>>("carSpeed", G::carSpeed, EachBetween<int32_t, kCarCount>(1, kIntMax)),
      MakeField<std::array<int32_t, kCarCount>>("carFuel", G::carFuel, EachBetween<int32_t, kCarCount>(1, kIntMax)),
      MakeField<CarPropertyTable>("carProperties", G::carProperties, CarPropertiesProblem),
      MakeField("dailyRewardDate", G::dailyRewardDate),
      MakeField<int32_t>("continuousDays", G::continuousDays, Between<int32_t>(0, kStreakDays)),
      MakeField("serverDate", G::serverDate),
      MakeField<int32_t>("sessionCount", G::sessionCount, Between<int32_t>(0, kIntMax)),
      MakeField("feedback", G::feedback),
      MakeField("swipeControl", G::swipeControl),
      MakeField<int32_t>("gameVersion", G::gameVersion, Between<int32_t>(0, kLatestSaveVersion)),
      MakeField("showControlOption", G::showControlOption),
      // Any number: the lanes and the finish line have their own answer for an unknown road set.
      MakeField("roadSetSelected", G::roadSetSelected),
  };
  return fields;
}

}  // namespace

json FloatToJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  // The shortest text that reads back as this float, carried as the double it spells so that
  // the JSON printer keeps it short.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

json DateToJson(DateTime value) {
  return json{{"ticks", value.Ticks()}, {"kind", kKindNames[static_cast<int>(value.GetKind())]}};
}

json ToJson(const PlayerData& r) {
  return json{{"diamonds", r.diamonds},           {"coins", r.coins},
              {"highScore", ToValue(r.highScore)}, {"firstRun", r.firstRun},
              {"level", r.level},                 {"carSpeed", ToValue(r.carSpeed)},
              {"carFuel", ToValue(r.carFuel)},     {"carProperties", ToValue(r.carProperties)}};
}

json ToJson(const PlayerData2& r) {
  return json{{"isCarUnlocked", ToValue(r.isCarUnlocked)},
              {"currentCar", r.currentCar},
              {"serverDate", DateToJson(r.serverDate)},
              {"dailyRewardDate", DateToJson(r.dailyRewardDate)},
              {"continuousDays", r.continuousDays},
              {"sessionCount", r.sessionCount},
              {"feedback", r.feedback},
              {"swipeControl", r.swipeControl}};
}

json ToJson(const PlayerData3& r) { return json{{"gameVersion", r.gameVersion}}; }

json GlobalsToJson() {
  json out = json::object();
  for (const Field& f : Fields()) out[f.name] = f.get();
  return out;
}

bool SetGlobal(const std::string& field, const json& value, std::string& error) {
  for (const Field& f : Fields()) {
    if (field != f.name) continue;
    if (f.set(value, error)) return true;
    error = "field '" + field + "' " + error;
    return false;
  }
  error = "unknown field '" + field + "'";
  return false;
}

bool SaveRecord(int record, std::string& error) { return GlobalVariables::Save(record, error); }

bool LoadRecord(int record, bool& loaded, std::string& error) {
  switch (record) {
    case 1: loaded = GlobalVariables::Load(); return true;
    case 2: loaded = GlobalVariables::Load2(); return true;
    case 3: loaded = GlobalVariables::Load3(); return true;
    default: return Refuse(error, "record must be 1, 2 or 3");
  }
}

bool DateFromJson(const nlohmann::json& value, DateTime& out, std::string& error) { return FromValue(value, out, error); }

}  // namespace brontor
