#include "game/state/state_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "game/state/field_ranges.h"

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

template <class T>
Check<T> Within(FieldRange<T> range) {
  return [range](const T& v) { return range.Holds(v) ? std::string() : "expects a value " + RangeText(range); };
}

template <class T, size_t N>
Check<std::array<T, N>> EachWithin(FieldRange<T> range) {
  return [range](const std::array<T, N>& values) {
    for (size_t i = 0; i < N; ++i)
      if (!range.Holds(values[i])) return "element " + std::to_string(i) + " expects a value " + RangeText(range);
    return std::string();
  };
}

// Each car's full fuel and speed in the range of that car.
std::string CarPropertiesProblem(const CarPropertyTable& table) {
  for (size_t car = 0; car < table.size(); ++car) {
    const int c = static_cast<int>(car);
    if (!field_range::CarFuel(c).Holds(table[car][0]))
      return "car " + std::to_string(car) + " fuel expects a value " + RangeText(field_range::CarFuel(c));
    if (!field_range::CarSpeed(c).Holds(table[car][1]))
      return "car " + std::to_string(car) + " speed expects a value " + RangeText(field_range::CarSpeed(c));
  }
  return {};
}

const std::vector<Field>& Fields() {
  namespace range = field_range;
  using G = GlobalVariables;
  using Cars = std::array<bool, kCarCount>;
  using Levels = std::array<int32_t, kCarCount>;
  static const std::vector<Field> fields = {
      MakeField<int32_t>("level", G::level, Within(range::kLevel)),
      MakeField<int32_t>("coins", G::coins, Within(range::kBalance)),
      MakeField<int32_t>("diamonds", G::diamonds, Within(range::kBalance)),
      MakeField<float>("highScore", G::highScore, Within(range::kHighScore)),
      MakeField("firstRun", G::firstRun),
      MakeField<Cars>("isCarUnlocked", G::isCarUnlocked,
                      [](const Cars& v) { return v[0] ? std::string() : "expects car 0 unlocked (it is always owned)"; }),
      MakeField<int32_t>("currentCar", G::currentCar, Within(range::kCar)),
      MakeField<Levels>("carSpeed", G::carSpeed, EachWithin<int32_t, kCarCount>(range::kUpgradeLevel)),
      MakeField<Levels>("carFuel", G::carFuel, EachWithin<int32_t, kCarCount>(range::kUpgradeLevel)),
      MakeField<CarPropertyTable>("carProperties", G::carProperties, CarPropertiesProblem),
      MakeField("dailyRewardDate", G::dailyRewardDate),
      MakeField<int32_t>("continuousDays", G::continuousDays, Within(range::kStreakDay)),
      MakeField("serverDate", G::serverDate),
      MakeField<int32_t>("sessionCount", G::sessionCount, Within(range::kSessionCount)),
      MakeField("feedback", G::feedback),
      MakeField("swipeControl", G::swipeControl),
      MakeField<int32_t>("gameVersion", G::gameVersion, Within(range::kSaveVersion)),
      MakeField("showControlOption", G::showControlOption),
      MakeField<int32_t>("roadSetSelected", G::roadSetSelected, Within(range::kRoadSet)),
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
