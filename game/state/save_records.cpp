#include "game/state/save_records.h"

#include "platform/core/log.h"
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

// The selected car indexes every per-car table. A number outside them means car 0, as it does
// for the car's properties; the rest of the record (cars owned, streak, sessions) still counts.
void CarInRange(PlayerData2& r) {
  if (CarOrFirst(r.currentCar) == r.currentCar) return;
  Log::Warning("save: the selected car " + std::to_string(r.currentCar) + " is not a car number; car 0 is used");
  r.currentCar = 0;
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
  PlayerData2 record;
  const bool ok = DecodeRecord(bytes, record, error, [](nrbf::ClassView& v, PlayerData2& r) {
    v.BooleanArray("isCarUnlocked", r.isCarUnlocked) && v.Int32("currentCar", r.currentCar) &&
        v.Date("serverDate", r.serverDate) && v.Date("dailyRewardDate", r.dailyRewardDate) &&
        v.Int32("continuousDays", r.continuousDays) && v.Int32("sessionCount", r.sessionCount) &&
        v.Boolean("feedback", r.feedback) && v.Boolean("swipeControl", r.swipeControl);
  });
  if (!ok) return false;
  CarInRange(record);
  out = record;
  return true;
}

bool Decode(std::span<const uint8_t> bytes, PlayerData3& out, std::string& error) {
  return DecodeRecord(bytes, out, error,
                      [](nrbf::ClassView& v, PlayerData3& r) { v.Int32("gameVersion", r.gameVersion); });
}

}  // namespace brontor
