#include "game/state/save_records.h"

#include <charconv>

#include "game/state/field_ranges.h"
#include "platform/storage/nrbf_reader.h"
#include "platform/storage/nrbf_writer.h"

namespace brontor {
namespace {

using nrbf::Member;

std::span<const float> Flat(const CarPropertyTable& table) { return {table[0].data(), table.size() * 2}; }
std::span<float> Flat(CarPropertyTable& table) { return {table[0].data(), table.size() * 2}; }

void WriteRecord(std::string_view className, std::span<const Member> members, std::vector<uint8_t>& out) {
  out.clear();
  nrbf::WriteClassStream(out, kSaveLibraryName, className, members);
}

// Finds the root object and checks it is the record's class; `read` then pulls the members.
template <class Record, class ReadMembers>
bool DecodeRecord(std::span<const uint8_t> bytes, Record& out, std::string& error, ReadMembers read) {
  nrbf::Document document;
  if (!nrbf::Parse(bytes, document, error)) return false;
  const nrbf::Object* root = document.Root();
  if (root->kind != nrbf::Object::Kind::Class || document.ClassOf(*root).name != Record::kClassName) {
    error = "the file does not hold a " + std::string(Record::kClassName);
    return false;
  }
  Record record;
  nrbf::ClassView view(document, *root);
  read(view, record);
  if (!view.Ok()) {
    error = view.Error();
    return false;
  }
  out = record;
  return true;
}

std::string ValueText(int32_t value) { return std::to_string(value); }
std::string ValueText(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof(text), value).ptr);
}

template <class T>
void Keep(T& value, FieldRange<T> range, T initial, const std::string& name, std::vector<std::string>& replaced) {
  if (range.Holds(value)) return;
  replaced.push_back(name + " " + ValueText(value) + " is out of range (" + RangeText(range) + "); " +
                     ValueText(initial) + " is used");
  value = initial;
}

std::string OfCar(const char* field, size_t car, const char* what = "") {
  return std::string(field) + " car " + std::to_string(car) + what;
}

}  // namespace

PlayerData PlayerDataFromGlobals() {
  using G = GlobalVariables;
  return PlayerData{G::diamonds, G::coins, G::highScore, G::firstRun, G::level, G::carSpeed, G::carFuel, G::carProperties};
}

PlayerData2 PlayerData2FromGlobals() {
  using G = GlobalVariables;
  return PlayerData2{G::isCarUnlocked,  G::currentCar,   G::serverDate, G::dailyRewardDate,
                     G::continuousDays, G::sessionCount, G::feedback,   G::swipeControl};
}

PlayerData3 PlayerData3FromGlobals() { return PlayerData3{GlobalVariables::gameVersion}; }

void ApplyToGlobals(const PlayerData& r) {
  using G = GlobalVariables;
  G::diamonds = r.diamonds;
  G::coins = r.coins;
  G::highScore = r.highScore;
  G::firstRun = r.firstRun;
  G::level = r.level;
  G::carSpeed = r.carSpeed;
  G::carFuel = r.carFuel;
  G::carProperties = r.carProperties;
}

void ApplyToGlobals(const PlayerData2& r) {
  using G = GlobalVariables;
  G::isCarUnlocked = r.isCarUnlocked;
  G::currentCar = r.currentCar;
  G::serverDate = r.serverDate;
  G::dailyRewardDate = r.dailyRewardDate;
  G::continuousDays = r.continuousDays;
  G::sessionCount = r.sessionCount;
  G::feedback = r.feedback;
  G::swipeControl = r.swipeControl;
}

void ApplyToGlobals(const PlayerData3& r) { GlobalVariables::gameVersion = r.gameVersion; }

void Encode(const PlayerData& r, std::vector<uint8_t>& out) {
  const Member members[] = {
      {"diamonds", r.diamonds},
      {"coins", r.coins},
      {"highScore", r.highScore},
      {"firstRun", r.firstRun},
      {"level", r.level},
      {"carSpeed", std::span<const int32_t>(r.carSpeed)},
      {"carFuel", std::span<const int32_t>(r.carFuel)},
      {"carProperties", nrbf::SingleMatrix{Flat(r.carProperties), kCarCount, 2}},
  };
  WriteRecord(PlayerData::kClassName, members, out);
}

void Encode(const PlayerData2& r, std::vector<uint8_t>& out) {
  const Member members[] = {
      {"isCarUnlocked", std::span<const bool>(r.isCarUnlocked)},
      {"currentCar", r.currentCar},
      {"serverDate", r.serverDate},
      {"dailyRewardDate", r.dailyRewardDate},
      {"continuousDays", r.continuousDays},
      {"sessionCount", r.sessionCount},
      {"feedback", r.feedback},
      {"swipeControl", r.swipeControl},
  };
  WriteRecord(PlayerData2::kClassName, members, out);
}

void Encode(const PlayerData3& r, std::vector<uint8_t>& out) {
  const Member members[] = {{"gameVersion", r.gameVersion}};
  WriteRecord(PlayerData3::kClassName, members, out);
}

bool Decode(std::span<const uint8_t> bytes, PlayerData& out, std::string& error) {
  return DecodeRecord(bytes, out, error, [](nrbf::ClassView& v, PlayerData& r) {
    v.Int32("diamonds", r.diamonds) && v.Int32("coins", r.coins) && v.Single("highScore", r.highScore) &&
        v.Boolean("firstRun", r.firstRun) && v.Int32("level", r.level) && v.Int32Array("carSpeed", r.carSpeed) &&
        v.Int32Array("carFuel", r.carFuel) && v.SingleMatrix("carProperties", kCarCount, 2, Flat(r.carProperties));
  });
}

bool Decode(std::span<const uint8_t> bytes, PlayerData2& out, std::string& error) {
  return DecodeRecord(bytes, out, error, [](nrbf::ClassView& v, PlayerData2& r) {
    v.BooleanArray("isCarUnlocked", r.isCarUnlocked) && v.Int32("currentCar", r.currentCar) &&
        v.Date("serverDate", r.serverDate) && v.Date("dailyRewardDate", r.dailyRewardDate) &&
        v.Int32("continuousDays", r.continuousDays) && v.Int32("sessionCount", r.sessionCount) &&
        v.Boolean("feedback", r.feedback) && v.Boolean("swipeControl", r.swipeControl);
  });
}

bool Decode(std::span<const uint8_t> bytes, PlayerData3& out, std::string& error) {
  return DecodeRecord(bytes, out, error,
                      [](nrbf::ClassView& v, PlayerData3& r) { v.Int32("gameVersion", r.gameVersion); });
}

void KeepInRange(PlayerData& r, std::vector<std::string>& replaced) {
  namespace range = field_range;
  Keep(r.diamonds, range::kBalance, 0, "diamonds", replaced);
  Keep(r.coins, range::kBalance, 0, "coins", replaced);
  Keep(r.highScore, range::kHighScore, 0.0f, "highScore", replaced);
  Keep(r.level, range::kLevel, 1, "level", replaced);
  for (size_t car = 0; car < kCarCount; ++car) {
    Keep(r.carSpeed[car], range::kUpgradeLevel, kInitialUpgradeLevels[car], OfCar("carSpeed", car), replaced);
    Keep(r.carFuel[car], range::kUpgradeLevel, kInitialUpgradeLevels[car], OfCar("carFuel", car), replaced);
    const int c = static_cast<int>(car);
    Keep(r.carProperties[car][0], range::CarFuel(c), kInitialCarProperties[car][0], OfCar("carProperties", car, " fuel"), replaced);
    Keep(r.carProperties[car][1], range::CarSpeed(c), kInitialCarProperties[car][1], OfCar("carProperties", car, " speed"), replaced);
  }
}

// The selected car indexes every per-car table; car 0 is always owned.
void KeepInRange(PlayerData2& r, std::vector<std::string>& replaced) {
  namespace range = field_range;
  if (!r.isCarUnlocked[0]) {
    replaced.push_back("isCarUnlocked car 0 is false, but car 0 is always owned; true is used");
    r.isCarUnlocked[0] = true;
  }
  Keep(r.currentCar, range::kCar, 0, "currentCar", replaced);
  Keep(r.continuousDays, range::kStreakDay, 0, "continuousDays", replaced);
  Keep(r.sessionCount, range::kSessionCount, 0, "sessionCount", replaced);
}

void KeepInRange(PlayerData3& r, std::vector<std::string>& replaced) {
  Keep(r.gameVersion, field_range::kSaveVersion, 0, "gameVersion", replaced);
}

}  // namespace brontor
