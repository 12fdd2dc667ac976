#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/run/level_target.h"
#include "game/state/field_ranges.h"
#include "game/state/global_variables.h"
#include "game/state/level_range.h"
#include "game/state/save_records.h"
#include "platform/storage/nrbf_reader.h"

namespace brontor::test {

// The reader alone: decode, then read the save records' members from any class object, as fixed
// shapes.
inline void ReadMembers(std::span<const uint8_t> bytes) {
  nrbf::Document doc;
  std::string error;
  if (!nrbf::Parse(bytes, doc, error)) return;
  const nrbf::Object* root = doc.Root();
  if (root == nullptr || root->kind != nrbf::Object::Kind::Class) return;
  nrbf::ClassView view(doc, *root);
  int32_t i = 0;
  float f = 0;
  bool b = false;
  DateTime d;
  int32_t ints[8];
  bool flags[8];
  float table[16];
  view.Int32("coins", i);
  view.Single("highScore", f);
  view.Boolean("firstRun", b);
  view.Int32Array("carSpeed", ints);
  view.SingleMatrix("carProperties", 8, 2, table);
  nrbf::ClassView view2(doc, *root);
  view2.BooleanArray("isCarUnlocked", flags);
  view2.Date("serverDate", d);
  (void)doc.LibraryName(doc.ClassOf(*root).libraryId);
  for (const std::string& name : doc.ClassOf(*root).memberNames) {
    const nrbf::Value* v = doc.Member(*root, name);
    if (v != nullptr && v->kind == nrbf::Value::Kind::Reference) (void)doc.Find(v->id);
  }
}

// Whatever the file said, a loaded record holds values in their fields' ranges only, and the
// game's formulas stay in range with them.
inline void UseLoadedState() {
  using G = GlobalVariables;
  namespace range = field_range;
  const bool inRange = range::kLevel.Holds(G::level) && range::kBalance.Holds(G::coins) &&
                       range::kBalance.Holds(G::diamonds) && range::kHighScore.Holds(G::highScore) &&
                       range::kCar.Holds(G::currentCar) && range::kStreakDay.Holds(G::continuousDays) &&
                       range::kSessionCount.Holds(G::sessionCount) && range::kSaveVersion.Holds(G::gameVersion) &&
                       G::isCarUnlocked[0];
  if (!inRange) __builtin_trap();
  for (int car = 0; car < kCarCount; ++car) {
    const size_t c = static_cast<size_t>(car);
    if (!range::kUpgradeLevel.Holds(G::carSpeed[c]) || !range::kUpgradeLevel.Holds(G::carFuel[c]) ||
        !range::CarFuel(car).Holds(G::carProperties[c][0]) || !range::CarSpeed(car).Holds(G::carProperties[c][1]))
      __builtin_trap();
  }
  const float target = LevelTargetFor(G::level);
  if (!(target >= 1000 && target <= LevelTargetFor(kHighestLevel))) __builtin_trap();
  const int32_t next = LevelInPlay(G::level) + 1;
  if (next < 2) __builtin_trap();
}

// What a load does with the file: decode the record, bring it into range, copy it into the game
// state, use it. A record
// that loads is stored again exactly: encoding what was decoded, decoding that and encoding it
// again gives the same bytes.
template <class Record>
bool LoadIntoGame(std::span<const uint8_t> bytes) {
  Record record;
  std::string error;
  if (!Decode(bytes, record, error)) return false;
  std::vector<std::string> replaced;
  KeepInRange(record, replaced);
  ApplyToGlobals(record);
  UseLoadedState();
  std::vector<uint8_t> stored, storedAgain;
  Encode(record, stored);
  Record back;
  if (!Decode(stored, back, error)) __builtin_trap();
  Encode(back, storedAgain);
  if (stored != storedAgain) __builtin_trap();
  return true;
}

// Used by the fuzzer and by the corpus replay. Returns the record (1, 2, 3) that loaded, or 0.
inline int DecodeInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  ReadMembers(bytes);
  if (LoadIntoGame<PlayerData>(bytes)) return 1;
  if (LoadIntoGame<PlayerData2>(bytes)) return 2;
  return LoadIntoGame<PlayerData3>(bytes) ? 3 : 0;
}

}  // namespace brontor::test
