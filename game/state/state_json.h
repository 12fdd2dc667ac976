#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "game/state/save_records.h"
#include "platform/storage/date_time.h"

namespace brontor {

// Every GlobalVariables field by its name: numbers as numbers (floats with the fewest digits
// that read back as the same float), dates as {"ticks", "kind"}, carProperties as eight
// [fuel, speed] pairs.
nlohmann::json GlobalsToJson();

// Sets one field from a value in the shape GlobalsToJson prints. An unknown field or a value of
// the wrong type or shape is refused with a reason, and nothing changes.
bool SetGlobal(const std::string& field, const nlohmann::json& value, std::string& error);

// Runs record 1, 2 or 3's store; false with a reason for any other number or a failed store.
bool SaveRecord(int record, std::string& error);
// Runs record 1, 2 or 3's load; `loaded` says whether a file was found and read.
bool LoadRecord(int record, bool& loaded, std::string& error);

nlohmann::json FloatToJson(float value);
nlohmann::json DateToJson(DateTime value);
// Reads a date in the shape DateToJson prints; false with a reason otherwise.
bool DateFromJson(const nlohmann::json& value, DateTime& out, std::string& error);
nlohmann::json ToJson(const PlayerData& record);
nlohmann::json ToJson(const PlayerData2& record);
nlohmann::json ToJson(const PlayerData3& record);

}  // namespace brontor
