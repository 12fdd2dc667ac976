#include "game/state/global_variables.h"

#include <string>
#include <vector>

#include "game/state/save_records.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"

namespace brontor {
namespace {

std::string PathOf(const char* fileName) { return DataFolder::Path() + fileName; }

// A failed store is logged and the previous file stays as it was; the game goes on.
template <class Record>
void Store(const char* fileName, const Record& record) {
  std::vector<uint8_t> bytes;
  Encode(record, bytes);
  std::string error;
  // The folder is made on the first store that needs it, not checked on every store.
  bool stored = WriteFileAtomically(PathOf(fileName), bytes, error);
  if (!stored && !FileExists(DataFolder::Path()) && DataFolder::Ensure())
    stored = WriteFileAtomically(PathOf(fileName), bytes, error);
  if (!stored)
    Log::Error("save: " + std::string(Record::kClassName) + " not stored (" + error + "); the previous file is kept");
}

// A file that is there but cannot be read loads nothing; it is kept beside the original as
// ".bad" so that the player's progress can still be recovered by hand.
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
  KeepDamagedCopy(path, bytes);
  Log::Error("save: cannot read " + path + " (" + error + "); nothing loaded, a copy is kept as " +
             std::string(fileName + 1) + ".bad");
  return false;
}

}  // namespace

void GlobalVariables::Save() { Store(kPlayerDataFile, PlayerDataFromGlobals()); }
void GlobalVariables::Save2() { Store(kPlayerData2File, PlayerData2FromGlobals()); }
void GlobalVariables::Save3() { Store(kPlayerData3File, PlayerData3FromGlobals()); }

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
