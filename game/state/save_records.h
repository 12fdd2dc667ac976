#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/global_variables.h"

namespace brontor {

// The game's code library as the save files name it. Every file we write carries it; reading
// accepts any library, so files written by another build of the game still load.
inline constexpr std::string_view kSaveLibraryName = "Brontor, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr const char* kPlayerDataFile = "/playerInfo.dat";
inline constexpr const char* kPlayerData2File = "/playerInfo2.dat";
inline constexpr const char* kPlayerData3File = "/playerInfo3.dat";

// Record 1. Members in stream order.
struct PlayerData {
  static constexpr std::string_view kClassName = "PlayerData";
  int32_t diamonds = 0;
  int32_t coins = 0;
  float highScore = 0;
  bool firstRun = false;
  int32_t level = 0;
  std::array<int32_t, kCarCount> carSpeed{};
  std::array<int32_t, kCarCount> carFuel{};
  CarPropertyTable carProperties{};
};

// Record 2.
struct PlayerData2 {
  static constexpr std::string_view kClassName = "PlayerData2";
  std::array<bool, kCarCount> isCarUnlocked{};
  int32_t currentCar = 0;
  DateTime serverDate{};
  DateTime dailyRewardDate{};
  int32_t continuousDays = 0;
  int32_t sessionCount = 0;
  bool feedback = false;
  bool swipeControl = false;
};

// Record 3.
struct PlayerData3 {
  static constexpr std::string_view kClassName = "PlayerData3";
  int32_t gameVersion = 0;
};

PlayerData PlayerDataFromGlobals();
PlayerData2 PlayerData2FromGlobals();
PlayerData3 PlayerData3FromGlobals();
void ApplyToGlobals(const PlayerData& record);
void ApplyToGlobals(const PlayerData2& record);
void ApplyToGlobals(const PlayerData3& record);

// One complete [MS-NRBF] stream, byte for byte as BinaryFormatter writes the record.
void Encode(const PlayerData& record, std::vector<uint8_t>& out);
void Encode(const PlayerData2& record, std::vector<uint8_t>& out);
void Encode(const PlayerData3& record, std::vector<uint8_t>& out);

// Reads a stream whose root is the record's class (from any library). Members are found by
// name; extra ones are ignored, as BinaryFormatter does. A missing or mistyped member, or an
// array that is not exactly the game's shape, refuses the whole record. The values come out
// exactly as stored, in range or not.
bool Decode(std::span<const uint8_t> bytes, PlayerData& out, std::string& error);
bool Decode(std::span<const uint8_t> bytes, PlayerData2& out, std::string& error);
bool Decode(std::span<const uint8_t> bytes, PlayerData3& out, std::string& error);

// Replaces each value outside its field's range by the field's first-launch value and keeps the
// rest, adding one line per value replaced that names it ("carProperties car 2 speed ...").
void KeepInRange(PlayerData& record, std::vector<std::string>& replaced);
void KeepInRange(PlayerData2& record, std::vector<std::string>& replaced);
void KeepInRange(PlayerData3& record, std::vector<std::string>& replaced);

}  // namespace brontor
