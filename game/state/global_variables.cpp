#include "game/state/global_variables.h"

#include <string>
#include <vector>

#include "game/state/save_records.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"
#include "platform/storage/save_access.h"

namespace brontor {
namespace {

std::string PathOf(const char* fileName) { return DataFolder::Path() + fileName; }

constexpr const char* kRecordFiles[] = {kPlayerDataFile, kPlayerData2File, kPlayerData3File};

// A store killed between creating its temporary file and renaming it leaves the file behind;
// whichever record is stored next clears all of them.
void RemoveStaleTemporaries() {
  for (const char* file : kRecordFiles) RemoveFile(PathOf(file) + ".tmp");
}

// A problem that every scene load meets again (a damaged file, a folder that refuses stores) is
// one line per launch.
void Problem(const std::string& line) { Log::Once(Log::Level::Error, line); }

// A failed store is logged and the previous file stays as it was; the game goes on.
template <class Record>
bool Store(const char* fileName, const Record& record, std::string& error) {
  if (SaveAccess::StoresOff()) {
    // Said once at launch; the game plays on without saving.
    error = "progress is not saved: " + SaveAccess::Reason();
    return false;
  }
  std::vector<uint8_t> bytes;
  Encode(record, bytes);
  RemoveStaleTemporaries();
  // The folder is made on the first store that needs it, not checked on every store.
  bool stored = WriteFileAtomically(PathOf(fileName), bytes, error);
  if (!stored && !FileExists(DataFolder::Path()) && DataFolder::Ensure())
    stored = WriteFileAtomically(PathOf(fileName), bytes, error);
  if (!stored) Problem("save: " + std::string(Record::kClassName) + " not stored (" + error + "); the previous file is kept");
  return stored;
}

// Missing: no file. Refused: a file that did not load, its problem already logged.
enum class Restored { Loaded, Missing, Refused };

// A file that cannot be read at all (no permission, a folder in its place) loads nothing and is
// left alone: the stores refuse to replace it. One that reads but does not decode is kept beside
// the original as ".bad", so that the player's progress can still be recovered by hand. A value
// out of its range is replaced, and the rest of the record loads.
template <class Record>
Restored Restore(const char* fileName) {
  const std::string path = PathOf(fileName);
  std::vector<uint8_t> bytes;
  std::string error;
  const ReadResult read = ReadWholeFile(path, bytes, error);
  if (read == ReadResult::Missing) return Restored::Missing;
  Record record;
  if (read == ReadResult::Ok && Decode(bytes, record, error)) {
    std::vector<std::string> replaced;
    KeepInRange(record, replaced);
    for (const std::string& line : replaced) Problem("save: " + path + ": " + line);
    ApplyToGlobals(record);
    return Restored::Loaded;
  }
  if (read == ReadResult::Failed) {
    Problem("save: cannot read " + path + " (" + error + "); nothing loaded, and it will not be replaced");
    return Restored::Refused;
  }
  const std::string kept = std::string(fileName + 1) + ".bad";
  Problem("save: cannot read " + path + " (" + error + "); nothing loaded, " +
          (KeepDamagedCopy(path, bytes) ? "a copy is kept as " + kept : "and no copy could be kept"));
  return Restored::Refused;
}

// Files from a release without a version file do not fit this one: the game starts over, with
// the old records kept aside as ".bad". Where one cannot be moved, nothing more is done: the
// version file is not written, so the next launch tries again.
void StartOver() {
  bool setAside = false;
  for (const char* file : {kPlayerDataFile, kPlayerData2File}) {
    const std::string path = PathOf(file);
    if (NothingAt(path)) continue;
    std::string error;
    if (!SetAside(path, error)) {
      Problem("save: no version file, and " + error + "; the records are kept as they are");
      return;
    }
    setAside = true;
  }
  if (setAside)
    Log::Warning("save: no version file: the records of an earlier release are kept as playerInfo.dat.bad and "
                 "playerInfo2.dat.bad, and the game starts afresh");
  GlobalVariables::Save3();
}

}  // namespace

bool GlobalVariables::Save(int record, std::string& error) {
  switch (record) {
    case 1: return Store(kPlayerDataFile, PlayerDataFromGlobals(), error);
    case 2: return Store(kPlayerData2File, PlayerData2FromGlobals(), error);
    case 3: return Store(kPlayerData3File, PlayerData3FromGlobals(), error);
    default: error = "record must be 1, 2 or 3"; return false;
  }
}

void GlobalVariables::Save() {
  std::string ignored;
  Save(1, ignored);
}
void GlobalVariables::Save2() {
  std::string ignored;
  Save(2, ignored);
}
void GlobalVariables::Save3() {
  std::string ignored;
  Save(3, ignored);
}

bool GlobalVariables::Load() { return Restore<PlayerData>(kPlayerDataFile) == Restored::Loaded; }
bool GlobalVariables::Load2() { return Restore<PlayerData2>(kPlayerData2File) == Restored::Loaded; }
bool GlobalVariables::Load3() { return Restore<PlayerData3>(kPlayerData3File) == Restored::Loaded; }

// Only a version file that is not there at all means an earlier release. One that is there but
// cannot be read (a link to nothing, a link loop, no permission, damaged) keeps every record.
void GlobalVariables::CheckSaveVersion() {
  const std::string versionFile = PathOf(kPlayerData3File);
  if (NothingAt(versionFile)) {
    StartOver();
    return;
  }
  switch (Restore<PlayerData3>(kPlayerData3File)) {
    case Restored::Loaded: break;
    case Restored::Missing:
      // Something stands at the name, yet opening it finds no file.
      Problem("save: cannot read " + versionFile + " (a link to a file that is not there); nothing loaded, and the records are kept");
      return;
    case Restored::Refused: return;
  }
  if (gameVersion == 1) {
    showControlOption = true;
    gameVersion = 2;
    Save3();
  }
}

void GlobalVariables::ResetToInitialValues() {
  level = 1;
  coins = 0;
  diamonds = 0;
  highScore = 0;
  firstRun = true;
  carSpeed = kInitialUpgradeLevels;
  carFuel = kInitialUpgradeLevels;
  carProperties = kInitialCarProperties;
  isCarUnlocked = kInitialCarsUnlocked;
  currentCar = 0;
  dailyRewardDate = DateTime{};
  continuousDays = 0;
  serverDate = DateTime{};
  sessionCount = 0;
  feedback = false;
  swipeControl = true;
  gameVersion = 0;
  showControlOption = false;
  roadSetSelected = 1;
  // A fresh process has said nothing yet.
  Log::ForgetOnce();
}

}  // namespace brontor
