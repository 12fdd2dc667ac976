/*
 * Works the garage through clicks on tiles and panel buttons, then compares the globals, the UI,
 * the car bodies on show and the stored records. A typical test sets the owned cars, the diamonds
 * and the car in use, stores and reloads them, opens the garage, picks a tile and leaves the
 * details by OK or Back. Three views of the car in use have to agree after such a trip: the
 * outlined tile, the body shown and the gauges held by the car controller. Several tests load the
 * stored records again, because the globals alone cannot tell whether a change was written.
 */
#include "tests/spine/progression_fixture.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "game/garage/car_shop_manager.h"
#include "game/road/spawn_objects.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/ui_system.h"

namespace brontor {
namespace {

// These paths start at the details panel because the start screen's UpgradePanel has buttons of
// the same name, such as SpeedUpgradeButton; a bare name would not say which one is meant.
constexpr const char* kDetailsSpeedButton = "CarDetailsPanel/Card/SpeedUpgrade/SpeedUpgradeButton";
constexpr const char* kDetailsFuelButton = "CarDetailsPanel/Card/FuelUpgrade/FuelUpgradeButton";
constexpr const char* kBack = "CarDetailsPanel/Card/BackButton";
constexpr const char* kDetailsOk = "CarDetailsPanel/Card/DetailsOkButton";

class GarageTest : public ProgressionTest {
 protected:
  // Stores the player's cars and diamonds, reloads and opens the garage.
  void OpenGarage(std::vector<bool> unlocked, int diamonds, int currentCar = 0) {
    // The values have to be set before the store, since the reload brings back what was stored.
    // Other globals set before this call, such as the coins in the upgrade tests, go the same way.
    Set("isCarUnlocked", unlocked);
    Set("diamonds", diamonds);
    Set("currentCar", currentCar);
    StoreAndReload();
    Click("HomeButton");
  }
  static std::string Tile(int car) { return "CarTile" + std::to_string(car); }
  std::string FileBytes(const char* name) {
    // Binary mode keeps the bytes as they are on disk, so two reads can be compared to learn
    // whether anything was written between them.
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  Object* TileObject(int car) { return GetEngine().FindAny(Tile(car)); }
  // Collects all outlined tiles rather than the first, so a comparison with a one-element list
  // also fails when the previous car's tile kept its outline.
  std::vector<int> Outlined() {
    std::vector<int> cars;
    for (int i = 0; i < 8; ++i)
      if (TileObject(i)->GetComponent<Outline>()->Enabled()) cars.push_back(i);
    return cars;
  }
  CarShopManager& Garage() { return *GetEngine().FindObjectOfType<CarShopManager>(); }
  // Whether the car controller's gauges and effects are car n's own.
  bool GearOf(int car) {
    // Compares pointers, not values: the controller's current bar, smoke and canvas must be the
    // very objects at index n of its per-car lists. The car number must be a valid index; a
    // negative one would turn into a huge size_t.
    MoveCar& mc = *GetEngine().FindObjectOfType<MoveCar>();
    const size_t n = static_cast<size_t>(car);
    return mc.HealthBar == mc.HealthBars[n] && mc.BonnetSmoke == mc.BonnetSmokes[n] &&
           mc.HealthCanvas == mc.HealthCanvases[n];
  }
};

const std::vector<bool> kOnlyFirst = {true, false, false, false, false, false, false, false};

TEST_F(GarageTest, HomeOpensTheGarageWithOwnedCarsLitAndLockedOnesMarked) {
  // Car 0 is owned but not in use, car 2 is both, and the rest are locked, so a mix-up between
  // owning a car and driving it shows.
  OpenGarage({true, false, true, false, false, false, false, false}, 0, 2);
  EXPECT_EQ(State()["garage"]["open"], true);
  EXPECT_TRUE(Sent(Events(), "HomeButtonPressed", 1));
  for (int car = 0; car < 8; ++car) {
    SCOPED_TRACE(car);
    const bool owned = car == 0 || car == 2;
    Object* tile = TileObject(car);
    // A pure white tile counts as lit. The tile's first two children are the marks of a locked
    // car, so both must be hidden on an owned one.
    EXPECT_EQ(tile->GetComponent<Image>()->color == Color::White(), owned);
    EXPECT_EQ(tile->Child(0)->ActiveSelf(), !owned);
    EXPECT_EQ(tile->Child(1)->ActiveSelf(), !owned);
  }
  EXPECT_EQ(Outlined(), std::vector<int>{2});
  EXPECT_EQ(ShownBodies(), std::vector<int>{2});
  EXPECT_EQ(State()["car"]["body"], 2);
  EXPECT_TRUE(GearOf(2));
  EXPECT_EQ(TextOf("CarTile7/Price/Amount"), "10000");
  Click("CarShopPanel/Card/OkButton");
  EXPECT_EQ(State()["garage"]["open"], false);
  std::vector<Json> events = Events();
  EXPECT_TRUE(Sent(events, "GarageOkClick", 1));
  EXPECT_TRUE(Sent(events, "PlayingWithCar", 2));
}

TEST_F(GarageTest, ACarPricedAtTheBalanceUnlocksToZeroAndOnlyTheDetailsOkStoresIt) {
  // Car 2 costs exactly the 100 diamonds held. This is the edge of the price check: a balance
  // equal to the price must be accepted and leaves 100 - 100 = 0.
  OpenGarage(kOnlyFirst, 100);
  Click(Tile(2));
  EXPECT_EQ(State()["garage"]["carSelected"], 2);
  EXPECT_EQ(TextOf("CarImage/Price/Amount"), "100");
  EXPECT_TRUE(Shown("UnlockButton"));
  EXPECT_FALSE(Interactable(kDetailsSpeedButton)) << "a locked car cannot be upgraded";
  EXPECT_TRUE(ShownBodies().empty()) << "no body while the details are open";
  std::vector<Json> events = Events();
  EXPECT_TRUE(Sent(events, "OnCarClicked", 2));
  EXPECT_TRUE(Sent(events, "CarIsLocked", 2));

  // Both files are read after the details opened and just before the unlock, so a difference found
  // later can only come from the unlock.
  const std::string record1 = FileBytes("playerInfo.dat"), record2 = FileBytes("playerInfo2.dat");
  Click("UnlockButton");
  Json g = Globals();
  EXPECT_EQ(g["diamonds"], 0);
  EXPECT_EQ(g["isCarUnlocked"][2], true);
  EXPECT_EQ(g["currentCar"], 2);
  EXPECT_EQ(ShownBodies(), std::vector<int>{2});
  EXPECT_EQ(Outlined(), std::vector<int>{2});
  EXPECT_TRUE(GearOf(2)) << "the unlocked car is driven with its own gauges";
  EXPECT_EQ(TextOf("DiamondText"), "0");
  EXPECT_FALSE(Shown("UnlockButton"));
  EXPECT_FALSE(TileObject(2)->Child(0)->ActiveSelf());
  events = Events();
  EXPECT_TRUE(Sent(events, "OnCarUnlockClicked", 0)) << "the car in use before the unlock";
  // The diamonds spent are reported last, after the click's own event, and as a positive amount.
  ASSERT_EQ(events.back()["kind"], "resource");
  EXPECT_EQ(events.back()["currency"], "Diamond");
  EXPECT_EQ(events.back()["amount"], 100.0);
  EXPECT_EQ(FileBytes("playerInfo.dat"), record1) << "the unlock alone writes nothing";
  EXPECT_EQ(FileBytes("playerInfo2.dat"), record2);

  Click(kDetailsOk);
  EXPECT_FALSE(Shown("CarDetailsPanel"));
  // Loading overwrites the globals with the stored values, so an unlock that OK had failed to
  // store would show here as the old 100 diamonds and car 0.
  ASSERT_TRUE(Load(1));
  ASSERT_TRUE(Load(2));
  g = Globals();
  EXPECT_EQ(g["diamonds"], 0);
  EXPECT_EQ(g["isCarUnlocked"][2], true);
  EXPECT_EQ(g["currentCar"], 2);
}

// Each locked car's details show its own price and its own bars, whatever car was looked at
// before (car 0's full bars last, then the car itself).
TEST_F(GarageTest, ALockedCarsDetailsShowItsOwnPriceAndBars) {
  struct Case {
    int car;
    const char* price;
    float fuel, speed;
  };
  const Case cases[] = {{1, "50", 100, 50},    {2, "100", 125, 55},   {3, "200", 150, 60},  {4, "500", 170, 70},
                        {5, "2000", 200, 55},  {6, "5000", 200, 55},  {7, "10000", 300, 50}};
  OpenGarage(kOnlyFirst, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car);
    Click(Tile(0));
    Click(kBack);
    Click(Tile(c.car));
    EXPECT_EQ(TextOf("CarImage/Price/Amount"), c.price);
    // A bar's fill is the car's value over a fixed full scale, 500 for fuel and 120 for speed: car
    // 7 gives 300 / 500 = 0.6 and 50 / 120, about 0.417.
    EXPECT_FLOAT_EQ(FillOf("CarDetailsPanel/Card/FuelUpgrade/Bar/FuelLevelImage"), c.fuel / 500);
    EXPECT_FLOAT_EQ(FillOf("CarDetailsPanel/Card/SpeedUpgrade/Bar/SpeedLevelImage"), c.speed / 120);
    Click(kBack);
  }
}

TEST_F(GarageTest, TooFewDiamondsOpenThePopUpAndChangeNothing) {
  // One diamond short of car 1's price of 50, the other side of the edge tested with car 2.
  OpenGarage(kOnlyFirst, 49);
  Click(Tile(1));
  Events();
  Click("UnlockButton");
  EXPECT_TRUE(Shown("NoDiamondPanel"));
  EXPECT_TRUE(Shown("CarDetailsPanel"));
  Json g = Globals();
  EXPECT_EQ(g["diamonds"], 49);
  EXPECT_EQ(g["isCarUnlocked"][1], false);
  EXPECT_EQ(g["currentCar"], 0);
  EXPECT_EQ(ShownBodies(), std::vector<int>{0});
  EXPECT_EQ(Outlined(), std::vector<int>{0});
  EXPECT_TRUE(Sent(Events(), "NoDiamondsPanelShown", 1));
  Click("NoDiamondPanel/Card/NoButton");
  EXPECT_FALSE(Shown("NoDiamondPanel"));
  EXPECT_TRUE(Shown("CarShopPanel/Card/OkButton"));
  EXPECT_TRUE(Sent(Events(), "NoDiamondPanelBackClick", 1));
}

TEST_F(GarageTest, OkOnALockedCarKeepsTheCarInUseAndOnAnOwnedOneDrivesIt) {
  // The car in use is 1 rather than 0, so falling back to the first car would be noticed as well
  // as wrongly taking the locked car 3.
  OpenGarage({true, true, false, false, false, false, false, false}, 0, 1);
  Click(Tile(3));
  Click(kDetailsOk);
  EXPECT_EQ(Globals()["currentCar"], 1);
  EXPECT_EQ(ShownBodies(), std::vector<int>{1});
  EXPECT_TRUE(GearOf(1));
  EXPECT_EQ(Outlined(), std::vector<int>{1});
  EXPECT_TRUE(Sent(Events(), "CarDetailsOkClick", 1));
  // OK on an owned car makes it the car in use.
  Click(Tile(0));
  Click(kDetailsOk);
  EXPECT_EQ(Globals()["currentCar"], 0);
  EXPECT_EQ(ShownBodies(), std::vector<int>{0});
  EXPECT_TRUE(GearOf(0));
  EXPECT_EQ(Outlined(), std::vector<int>{0});
}

TEST_F(GarageTest, BackShowsTheCarInUseAgainAndKeepsAnUnlockMadeMeanwhile) {
  // The 50 diamonds are exactly car 1's price, for the unlock in the second half. Car 3 is in use
  // while car 0 is looked at, so Back must restore a car other than the one just shown.
  OpenGarage({true, false, false, true, false, false, false, false}, 50, 3);
  // Without an unlock Back writes nothing, but the car in use is back on show.
  const std::string record2 = FileBytes("playerInfo2.dat");
  Click(Tile(0));
  // Must hold before Back is clicked; otherwise the body seen afterwards might never have been
  // hidden.
  ASSERT_TRUE(ShownBodies().empty());
  Click(kBack);
  EXPECT_EQ(ShownBodies(), std::vector<int>{3});
  EXPECT_EQ(Outlined(), std::vector<int>{3});
  EXPECT_EQ(FileBytes("playerInfo2.dat"), record2);

  // An unlock closed with Back is stored whole: a later store of one record alone (here the
  // control choice's record 2) can no longer split the car from the diamonds paid for it.
  Click(Tile(1));
  Click("UnlockButton");
  Click(kBack);
  EXPECT_EQ(ShownBodies(), std::vector<int>{1});
  Save(2);
  ASSERT_TRUE(Load(1));
  ASSERT_TRUE(Load(2));
  Json g = Globals();
  EXPECT_EQ(g["diamonds"], 0);
  EXPECT_EQ(g["isCarUnlocked"][1], true);
  EXPECT_EQ(g["currentCar"], 1);
}

TEST_F(GarageTest, TheGarageUpgradesTheCarItShowsAndRedrawsTheStartScreenToo) {
  Set("coins", 400);
  // Car 0 is in use while car 3 is shown, so an upgrade applied to the wrong one of the two lands
  // on a different index.
  OpenGarage({true, false, false, true, false, false, false, false}, 0, 0);
  Click(Tile(3));
  EXPECT_TRUE(Sent(Events(), "CarIsUnlocked", 3));
  EXPECT_EQ(TextOf("CarDetailsPanel/Card/SpeedUpgrade/SpeedUpgradeButton/SpeedUpgradeText"), "Upgrade $200");
  EXPECT_FLOAT_EQ(FillOf("CarDetailsPanel/Card/SpeedUpgrade/Bar/SpeedLevelImage"), 60.0f / 120);
  EXPECT_FLOAT_EQ(FillOf("CarDetailsPanel/Card/FuelUpgrade/Bar/FuelLevelImage"), 150.0f / 500);
  Click(kDetailsSpeedButton);
  Json g = Globals();
  // One step raises the speed by 5 %, 60 to 63, and costs 200 of the 400 coins. The next speed
  // step costs 400, more than the 200 left, so that button goes dead, while the first fuel step at
  // 200 can still be paid.
  EXPECT_EQ(g["carSpeed"][3], 2);
  EXPECT_EQ(g["carSpeed"][0], 1);
  EXPECT_EQ(g["carProperties"][3][1], 63.0);
  EXPECT_EQ(g["coins"], 200);
  EXPECT_EQ(TextOf("TotalCoinsText"), "$200");
  EXPECT_EQ(TextOf("CarDetailsPanel/Card/SpeedUpgrade/SpeedUpgradeButton/SpeedUpgradeText"), "Upgrade $400");
  EXPECT_FALSE(Interactable(kDetailsSpeedButton));
  EXPECT_TRUE(Interactable(kDetailsFuelButton));
  // The start screen's panel shows the car in use, with the new balance.
  EXPECT_EQ(TextOf("UpgradePanel/SpeedUpgrade/SpeedUpgradeButton/speedUpgradeText"), "Upgrade $200");
  EXPECT_EQ(TextOf("totalCoinsText"), "$200");
  EXPECT_TRUE(Sent(Events(), "GarageSpeedUpgradeClicked", 1));
  // Spoils the balance in memory so that the 200 read next can only come from record 1. No OK was
  // clicked, so the purchase itself did the storing.
  Set("coins", 1);
  ASSERT_TRUE(Load(1));
  EXPECT_EQ(Globals()["coins"], 200);
}

TEST_F(GarageTest, ACarNumberPastTheGarageSelectsCarZero) {
  OpenGarage(kOnlyFirst, 0);
  // The tiles run from 0 to 7, so no click can produce 9 or -1; the handler is called directly to
  // reach both sides of the range.
  Garage().OnCarClick(9);
  EXPECT_EQ(State()["garage"]["carSelected"], 0);
  EXPECT_TRUE(Shown("CarDetailsPanel"));
  Garage().OnCarClick(-1);
  EXPECT_EQ(Garage().carSelected, 0);
  // The selection has fallen back to car 0, which is already owned, so asking to unlock it must
  // neither take diamonds nor change the car in use.
  Garage().OnCarUnlockClick();
  EXPECT_EQ(Globals()["diamonds"], 0);
  EXPECT_EQ(Globals()["currentCar"], 0);
}

TEST_F(GarageTest, TheControlsButtonOpensTheControlChoiceOverTheGarage) {
  OpenGarage(kOnlyFirst, 0);
  Click("ControlButton");
  ASSERT_TRUE(Shown("ControlOptionPanel"));
  // Looks up what lies at the button's place on the screen instead of finding it by name: a garage
  // panel drawn over the choice would be returned here, and would also take the tap that follows.
  auto [x, y] = CentreOf("TiltButton");
  Graphic* hit = GetEngine().GetService<UiSystem>()->HitAt(GetEngine(), {x, y});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetObject().name, "TiltButton") << "drawn above the garage, so a finger reaches it";
  Tap(x, y);
  EXPECT_EQ(Globals()["swipeControl"], false);
  EXPECT_FALSE(Shown("ControlOptionPanel"));
  EXPECT_TRUE(Shown("CarShopPanel"));
}

TEST_F(GarageTest, CarZeroIsOwnedAtEverySceneStartWhateverTheFileSays) {
  // The channel refuses a locked car 0; a file from elsewhere may still hold one.
  GlobalVariables::isCarUnlocked = {};
  StoreAndReload();
  EXPECT_EQ(Globals()["isCarUnlocked"][0], true);
}

TEST_F(GarageTest, HeavyVehiclePatternsFollowTheBodyDriven) {
  // Cars 5 to 7, the bus, truck and tank of the tiles, count as heavy. Car 4 is the neighbour just
  // below that range and car 0 the far end.
  const std::pair<int, bool> cases[] = {{5, true}, {6, true}, {7, true}, {4, false}, {0, false}};
  for (auto [car, heavy] : cases) {
    SCOPED_TRACE(car);
    Set("currentCar", car);
    StoreAndReload();
    EXPECT_EQ(ShownBodies(), std::vector<int>{car});
    auto* segment = GetEngine().FindObjectOfType<SpawnObjects>();
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->PlayerDrivesHeavyVehicle(), heavy);
  }
}

TEST_F(GarageTest, GarageLogLinesSayWhatHappened) {
  OpenGarage(kOnlyFirst, 0);
  std::vector<std::string> lines;
  // Installed after the garage is open, so the lines logged by the reload and the opening stay out
  // of the list.
  Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  Click(Tile(3));
  Click("UnlockButton");
  Click("NoDiamondPanel/Card/NoButton");
  Click(kBack);
  Click(Tile(0));
  // The sink writes into a local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  Log::SetSink(nullptr);
  // The locked tile gives the first two lines, the failed unlock the third and the owned tile the
  // last four; closing the panels logs nothing. The 0 after "Car unlocked" is the same for both
  // tiles, so it is not the number of the car clicked. The whole list is compared, so an extra or
  // reordered line fails too.
  const std::vector<std::string> expected = {"Car unlocked 0 isFalse", "Car Selected :3", "Not enough diamonds",
                                             "Car unlocked 0 isTrue", "Total Coins are:0", "Fuel Cost200", "Car Selected :0"};
  EXPECT_EQ(lines, expected);
}

// Each tile says which car it is and what it does, as its figures stand now; the car in use
// wears the badge and the rim, and they follow it to the next car chosen.
TEST_F(GarageTest, EveryTileNamesItsCarShowsItsFiguresAndMarksTheCarInUse) {
  struct Figures {
    const char* name;
    const char* fuel;
    const char* speed;
    const char* drain;
  };
  const Figures expected[] = {{"COMPACT", "100", "45", "1/s"},     {"SPORTS CAR", "100", "50", "1.25/s"},
                              {"MUSCLE CAR", "125", "55", "1.5/s"}, {"SUPERCAR", "150", "60", "1.75/s"},
                              {"PROTOTYPE", "170", "70", "2/s"},    {"BUS", "200", "55", "2.25/s"},
                              {"TRUCK", "200", "55", "2.25/s"},     {"TANK", "300", "50", "1.5/s"}};
  // Exactly the price of the one fuel step bought below, which takes car 0 from 100 to 105.
  Set("coins", 200);
  OpenGarage({true, false, true, false, false, false, false, false}, 0, 2);
  Step(1);
  for (int car = 0; car < 8; ++car) {
    SCOPED_TRACE(car);
    const std::string slot = "CarShopPanel/Card/Slot" + std::to_string(car);
    const Figures& f = expected[car];
    EXPECT_EQ(TextOf(slot + "/Name"), f.name);
    EXPECT_EQ(TextOf(slot + "/Fuel/Value"), f.fuel);
    EXPECT_EQ(TextOf(slot + "/Speed/Value"), f.speed);
    EXPECT_EQ(TextOf(slot + "/Drain/Value"), f.drain);
    // Car 0 is owned as well, so the badge must go by the car in use and not by ownership.
    EXPECT_EQ(Shown(slot + "/InUse"), car == 2);
    EXPECT_EQ(Shown("InUseRim" + std::to_string(car)), car == 2);
  }
  Click(Tile(0));
  Click(kDetailsFuelButton);
  Click(kDetailsOk);
  Step(1);
  EXPECT_EQ(TextOf("CarShopPanel/Card/Slot0/Fuel/Value"), "105") << "an upgrade shows on the tile";
  EXPECT_TRUE(Shown("CarShopPanel/Card/Slot0/InUse"));
  EXPECT_FALSE(Shown("CarShopPanel/Card/Slot2/InUse"));
}

// A locked car has nothing to upgrade yet: its details offer the unlock and say so, with no
// buy buttons and no coins; an owned car's, or one just unlocked, have both.
TEST_F(GarageTest, ALockedCarsDetailsOfferTheUnlockInsteadOfUpgrades) {
  const char* owned[] = {kDetailsSpeedButton, kDetailsFuelButton, "CarDetailsPanel/Card/Coins"};
  // Enough for car 1 alone. It comes last in the loop because its unlock spends the diamonds and
  // makes it an owned car; until then every car but 0 is locked.
  OpenGarage(kOnlyFirst, 50);
  for (int car : {3, 0, 1}) {
    SCOPED_TRACE(car);
    Click(Tile(car));
    Step(1);
    EXPECT_EQ(TextOf("CarDetailsPanel/Card/Title"), car == 3 ? "SUPERCAR" : car == 0 ? "COMPACT" : "SPORTS CAR");
    const bool locked = car != 0;
    EXPECT_EQ(Shown("LockedNote"), locked);
    for (const char* o : owned) EXPECT_EQ(Shown(o), !locked) << o;
    if (car == 1) {
      Click("UnlockButton");
      EXPECT_FALSE(Shown("LockedNote"));
      for (const char* o : owned) EXPECT_TRUE(Shown(o)) << o << " once unlocked";
    }
    Click(kBack);
  }
}

// A bought step fills the next pip with a flash that dies away; a button the player cannot
// afford says how many coins are missing, and one at the top says so.
TEST_F(GarageTest, ABoughtStepFlashesItsPipAndAShortButtonSaysWhatIsMissing) {
  const std::string fuel = "CarDetailsPanel/Card/FuelUpgrade";
  // Covers either first step at 200, so no button starts with a shortfall. After the fuel step 335
  // - 200 = 135 are left: the speed step lacks 200 - 135 = 65 and the second fuel step 400 - 135 =
  // 265.
  Set("coins", 335);
  OpenGarage(kOnlyFirst, 0);
  Click(Tile(0));
  Step(1);
  EXPECT_FALSE(Shown(fuel + "/Bar/Pips/Flash"));
  EXPECT_FALSE(Shown(std::string(kDetailsSpeedButton) + "/Need"));
  Click(kDetailsFuelButton);
  Step(1);
  EXPECT_TRUE(Shown(fuel + "/Bar/Pips/Flash"));
  // The bar now ends on a pip's edge.
  const Json bar = Ui(fuel + "/Bar/FuelLevelImage");
  // The filled part ends at the bar's left edge plus its width times its fill, here 105 / 500 =
  // 0.21 of the width.
  const float end = bar["rect"][0].get<float>() + bar["rect"][2].get<float>() * bar["fill"].get<float>();
  bool onEdge = false;
  // Kept in a variable because looping straight over a member of the temporary reply would leave
  // the loop reading a destroyed object.
  const Json elements = Ask({{"cmd", "ui"}})["elements"];
  for (const Json& e : elements) {
    if (!e["path"].get<std::string>().starts_with("Canvas/" + fuel + "/Bar/Pips/Pip")) continue;
    // A pip is matched by its middle, left edge plus half its width, with less than one unit of
    // tolerance for rounding.
    onEdge = onEdge || std::abs(e["rect"][0].get<float>() + e["rect"][2].get<float>() / 2 - end) < 1;

  }
  EXPECT_TRUE(onEdge);
  Step(30);
  EXPECT_FALSE(Shown(fuel + "/Bar/Pips/Flash")) << "the flash dies away";
  EXPECT_EQ(Globals()["coins"], 135);
  EXPECT_EQ(TextOf(std::string(kDetailsSpeedButton) + "/Need/Label"), "Need $65");
  EXPECT_EQ(TextOf(std::string(kDetailsFuelButton) + "/Need/Label"), "Need $265");
  EXPECT_EQ(TextOf(std::string(kDetailsFuelButton) + "/FuelUpgradeText"), "Upgrade $400") << "the price stays";
  Set("coins", 5000);
  // Car 0 gets speed 120, the full scale of its bar, so its button reads MAX although 5000 coins
  // could pay for more. Its fuel stays below the top, so that button needs no note.
  Set("carProperties", Json::array({{100, 120}, {100, 50}, {125, 55}, {150, 60}, {170, 70}, {200, 55}, {200, 55},
                                    {300, 50}}));
  // The values were set behind the panel's back, so the details are closed and opened again to be
  // drawn from them.
  Click(kBack);
  Click(Tile(0));
  Step(1);
  EXPECT_EQ(TextOf(std::string(kDetailsSpeedButton) + "/Need/Label"), "MAX");
  EXPECT_FALSE(Shown(std::string(kDetailsFuelButton) + "/Need"));
}

TEST_F(GarageTest, TheGarageKeepsTheScreenAwakeAndLeavesBodyMovesToThePhysicsStep) {
  // The garage stays closed here: one frame after the start is enough for both settings to be in
  // place.
  Step(1);
  EXPECT_EQ(GetEngine().screen.sleepTimeout, ScreenSettings::kNeverSleep);
  EXPECT_FALSE(GetEngine().GetService<PhysicsWorld>()->AutoSyncTransforms());
}

}  // namespace
}  // namespace brontor
