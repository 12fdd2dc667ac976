#pragma once

#include <string>

namespace brontor {

// The game's number formats: "F0" (whole number, halves away from zero) and the general format
// (shortest text; a whole number prints without decimals).
std::string FormatF0(float value);
std::string FormatGeneral(float value);
// Coin amounts: "$" followed by the number.
std::string FormatCoins(int coins);
// The coins-won line of both end-of-run screens.
std::string WonText(int coins);

}  // namespace brontor
