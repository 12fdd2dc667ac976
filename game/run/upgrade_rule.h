#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brontor {

class Analytics;
class Button;
class Image;
class Text;

// What coins buy for a car, one step at a time.
enum class Upgrade { Speed, Fuel };

// Where an upgrade acts: its column of the car property table, the value bought steps stop at,
// and the value the gift box's free steps stop at.
struct UpgradeRule {
  int column;
  float cap;
  float rewardCap;
};
const UpgradeRule& RuleOf(Upgrade upgrade);

// The price of the next step from an upgrade level: 100 coins times 2 to the level, worked out
// in 64 bits. From level 25 on it is more than a 32-bit balance can ever hold, so it has no
// price and can never be bought; neither can a negative level (only a damaged file has one).
std::optional<int32_t> UpgradePrice(int32_t level);
// "Upgrade $" and the price, or plain words when there is no price.
std::string UpgradeLabel(std::optional<int32_t> price);

// The upgrade's level (carSpeed or carFuel) and value (speed or fuel) of a car 0 to 7.
int32_t& UpgradeLevel(Upgrade upgrade, int car);
float& UpgradeValue(Upgrade upgrade, int car);
// The value against its cap, as the bars show it.
float UpgradeFill(Upgrade upgrade, int car);

// The next step is priced, the balance covers the price and the value is below its cap.
bool CanBuyUpgrade(Upgrade upgrade, int car);
// A value one step up: 5 % more, in 32-bit floats.
float StepValue(float value);
// One step: the level goes up by one and the value by 5 % of itself, stopping at the cap when
// `capped` (bought steps are) and otherwise at the reward cap (the gift box's free ones).
void StepUpgrade(Upgrade upgrade, int car, bool capped);
// Buys one step when CanBuyUpgrade allows it, whatever the buttons showed: charges the price,
// reports the spend, steps with the cap. False, with nothing changed, otherwise.
bool BuyUpgrade(Upgrade upgrade, int car, Analytics* analytics);

// The widgets of one upgrade panel. Null ones are left alone.
struct UpgradePanelView {
  Text* speedLabel = nullptr;
  Text* fuelLabel = nullptr;
  Text* coinsLabel = nullptr;
  Button* speedButton = nullptr;
  Button* fuelButton = nullptr;
  Image* speedBar = nullptr;
  Image* fuelBar = nullptr;
};
struct UpgradePrices {
  std::optional<int32_t> speed;
  std::optional<int32_t> fuel;
};
// Shows a car's two prices, the balance, which steps can be bought and the two bars.
UpgradePrices ShowUpgrades(const UpgradePanelView& view, int car);

}  // namespace brontor
