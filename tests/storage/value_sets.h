#pragma once

// The value sets that the save files are checked with: against .NET's BinaryFormatter where mono
// is installed, and against the reference files it wrote (reference/) everywhere.
#include <bit>
#include <cstdio>
#include <sstream>
#include <string>

#include "game/state/global_variables.h"

namespace brontor::test {

using G = GlobalVariables;

inline std::string Hex(float f) {
  char text[16];
  std::snprintf(text, sizeof(text), "%08x", std::bit_cast<uint32_t>(f));
  return text;
}

// The values file the reference tool reads and prints, from GlobalVariables.
inline std::string ValuesText() {
  std::ostringstream o;
  o << "diamonds " << G::diamonds << "\ncoins " << G::coins << "\nhighScore " << Hex(G::highScore)
    << "\nfirstRun " << G::firstRun << "\nlevel " << G::level << "\ncarSpeed";
  for (int v : G::carSpeed) o << ' ' << v;
  o << "\ncarFuel";
  for (int v : G::carFuel) o << ' ' << v;
  o << "\ncarProperties";
  for (const auto& row : G::carProperties) o << ' ' << Hex(row[0]) << ' ' << Hex(row[1]);
  o << "\nisCarUnlocked";
  for (bool v : G::isCarUnlocked) o << ' ' << v;
  o << "\ncurrentCar " << G::currentCar << "\nserverDate " << G::serverDate.data << "\ndailyRewardDate "
    << G::dailyRewardDate.data << "\ncontinuousDays " << G::continuousDays << "\nsessionCount " << G::sessionCount
    << "\nfeedback " << G::feedback << "\nswipeControl " << G::swipeControl << "\ngameVersion " << G::gameVersion
    << "\n";
  return o.str();
}

struct ValueSet {
  const char* name;
  // Its folder of reference files under reference/, where one was written; null where not.
  const char* folder;
  void (*apply)();
};

inline const ValueSet kValueSets[] = {
    {"first launch", "first_launch", [] {}},
    {"well played", "well_played",
     [] {
       G::level = 57;
       G::coins = 123456;
       G::diamonds = 89;
       G::highScore = 98765.4321f;
       G::firstRun = false;
       G::carSpeed = {12, 3, 1, 1, 7, 1, 1, 2};
       G::carFuel = {9, 1, 4, 1, 1, 1, 1, 30};
       G::carProperties[0] = {155.13282f, 65.8f};
       G::carProperties[7] = {500.0f, 120.0f};
       G::isCarUnlocked = {true, true, false, true, false, false, false, true};
       G::currentCar = 7;
       G::serverDate = DateTime::FromTicks(637500000000000000ull, DateTime::Kind::Utc);
       G::dailyRewardDate = DateTime::FromTicks(638712345678901234ull, DateTime::Kind::Local);
       G::continuousDays = 7;
       G::sessionCount = 321;
       G::feedback = true;
       G::swipeControl = false;
       G::gameVersion = 2;
     }},
    {"extremes", nullptr,
     [] {
       G::level = -2147483647 - 1;
       G::coins = 2147483647;
       G::diamonds = -1;
       G::highScore = std::bit_cast<float>(0x00000001u);
       G::carProperties[1] = {-0.0f, 3.4028235e38f};
       G::carProperties[2] = {std::bit_cast<float>(0x7FC00000u), -1.0e-38f};
       G::serverDate = DateTime::FromTicks(DateTime::kMaxTicks, DateTime::Kind::Unspecified);
       G::dailyRewardDate = DateTime::FromTicks(1, DateTime::Kind::Utc);
       G::gameVersion = 1;
     }},
};

}  // namespace brontor::test
