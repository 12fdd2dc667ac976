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
  if (!stored)
    Log::Error("save: " + std::string(Record::kClassName) + " not stored (" + error + "); the previous file is kept");
  return stored;
}

// A file that cannot be read at all (no permission, a folder in its place) loads nothing and is
// left alone: the stores refuse to replace it. One that reads but does not decode is kept beside
// the original as ".bad", so that the player's progress can still be recovered by hand.
template <class Record>
bool Restore(const char* fileName) {
  const std::string path = PathOf(fileName);
  std::vector<uint8_t> bytes;
  std::string error;
  const ReadResult read = ReadWholeFile(path, bytes, error);
  if (read == ReadResult::Missing) return false;
  Record record;
  if (read == ReadResult::Ok && Decode(bytes, record, error)) {
    ApplyToGlobals(record);
    return true;
  }
  if (read == ReadResult::Failed) {
    Log::Error("save: cannot read " + path + " (" + error + "); nothing loaded, and it will not be replaced");
    return false;
  }
  const std::string kept = std::string(fileName + 1) + ".bad";
  Log::Error("save: cannot read " + path + " (" + error + "); nothing loaded, " +
             (KeepDamagedCopy(path, bytes) ? "a copy is kept as " + kept : "and no copy could be kept"));
  return false;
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

bool GlobalVariables::Load() { return Restore<PlayerData>(kPlayerDataFile); }
bool GlobalVariables::Load2() { return Restore<PlayerData2>(kPlayerData2File); }
bool GlobalVariables::Load3() { return Restore<PlayerData3>(kPlayerData3File); }

void GlobalVariables::CheckSaveVersion() {
  if (FileExists(PathOf(kPlayerData3File))) {
    Load3();
    if (gameVersion == 1) {
      showControlOption = true;
      gameVersion = 2;
      Save3();
    }
    return;
  }
  // Files from a release without a version file do not fit this one: start over.
  RemoveFile(PathOf(kPlayerDataFile));
  RemoveFile(PathOf(kPlayerData2File));
  Save3();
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
}

}  // namespace brontor
