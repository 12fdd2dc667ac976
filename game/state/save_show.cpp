#include "game/state/save_show.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "game/state/save_records.h"
#include "game/state/state_json.h"
#include "platform/storage/file_io.h"

namespace brontor {
namespace {

template <class Record>
nlohmann::json ShowRecord(int number, const std::string& dataDir, const char* fileName, std::ostream& err,
                          bool& damaged) {
  const std::string path = dataDir + fileName;
  nlohmann::json entry{{"record", number}, {"file", path}};
  std::vector<uint8_t> bytes;
  std::string error;
  const ReadResult read = ReadWholeFile(path, bytes, error);
  Record record;
  if (read == ReadResult::Missing) {
    entry["status"] = "missing";
  } else if (read == ReadResult::Ok && Decode(bytes, record, error)) {
    entry["status"] = "ok";
    entry["class"] = Record::kClassName;
    entry["values"] = ToJson(record);
  } else {
    damaged = true;
    entry["status"] = "damaged";
    entry["error"] = error;
    err << "save show: " << path << " is damaged: " << error << "\n";
  }
  return entry;
}

}  // namespace

int SaveShow(const std::string& dataDir, std::ostream& out, std::ostream& err) {
  bool damaged = false;
  nlohmann::json doc{{"dataDir", dataDir}};
  doc["records"] = nlohmann::json::array({
      ShowRecord<PlayerData>(1, dataDir, kPlayerDataFile, err, damaged),
      ShowRecord<PlayerData2>(2, dataDir, kPlayerData2File, err, damaged),
      ShowRecord<PlayerData3>(3, dataDir, kPlayerData3File, err, damaged),
  });
  out << doc.dump(2) << "\n";
  return damaged ? 1 : 0;
}

}  // namespace brontor
