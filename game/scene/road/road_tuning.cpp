#include "game/scene/road/road_tuning.h"

namespace brontor {

namespace {

using R = VehicleRole;

// Car sizes follow the models: ordinary cars about 3.6 wide, heavy vehicles about 4.6.
constexpr Vec3 kCompact{3.6f, 2.4f, 6.0f};
constexpr Vec3 kHatch{3.6f, 2.4f, 6.5f};
constexpr Vec3 kJeep{3.8f, 2.8f, 7.0f};
constexpr Vec3 kSaloon{3.6f, 2.4f, 7.5f};
constexpr Vec3 kLimo{3.6f, 2.4f, 11.0f};
constexpr Vec3 kFormula{3.4f, 1.6f, 8.0f};
constexpr Vec3 kBus{4.6f, 5.0f, 16.0f};
constexpr Vec3 kTractor{4.6f, 5.0f, 14.0f};
constexpr Vec3 kTank{5.0f, 3.6f, 10.0f};

// The blasts (force, multiplier) reach what touches a vehicle: the radius is twice the
// multiplier, wider than a car's half length plus the other's.
// Index ranges the level table draws: 0-3 compacts (level 1), 4-6 hatchbacks (level 3),
// 7-10 jeeps (level 4), 11-14 heavier traffic, 15-16 police and taxi (level 11), 17-18
// limousine and collector (level 13), 19-21 formula cars (level 16), 22-26 trucks, buses
// and tanks (level 22 on).
constexpr VehicleTuning kCars[] = {
    {"CompactGrey", "CompactGrey", nullptr, R::TrafficCar, 20, 7, 5, 10, kCompact},
    {"CompactOrange", "CompactOrange", nullptr, R::TrafficCar, 21, 7, 5, 10, kCompact},
    {"CompactRed", "CompactRed", nullptr, R::TrafficCar, 19, 7, 5, 10, kCompact},
    {"CompactViolet", "CompactViolet", nullptr, R::TrafficCar, 22, 7, 5, 10, kCompact},
    {"HatchBackBlue", "HatchBackBlue", nullptr, R::TrafficCar, 23, 7, 5, 10, kHatch},
    {"HatchBackGren", "HatchBackGren", nullptr, R::TrafficCar, 24, 7, 5, 10, kHatch},
    {"HatchBackRed", "HatchBackRed", nullptr, R::TrafficCar, 22, 7, 5, 10, kHatch},
    {"JeepBlue", "JeepBlue", nullptr, R::TrafficCar, 25, 7, 5, 12, kJeep},
    {"JeepGreen", "JeepGreen", nullptr, R::TrafficCar, 26, 7, 5, 12, kJeep},
    {"JeepGrey", "JeepGrey", nullptr, R::TrafficCar, 24, 7, 5, 12, kJeep},
    {"JeepRed", "JeepRed", nullptr, R::TrafficCar, 27, 7, 5, 12, kJeep},
    {"VanWhite", "VanWhite", nullptr, R::TrafficCar, 18, 7, 5, 14, kSaloon},
    {"PickupBrown", "PickupBrown", nullptr, R::TrafficCar, 20, 7, 5, 14, kSaloon},
    {"SportsBlue", "SportsBlue", nullptr, R::TrafficCar, 32, 7, 5, 10, kSaloon},
    {"MusclePink", "MusclePink", nullptr, R::TrafficCar, 30, 7, 5, 12, kSaloon},
    {"Police", "Police", nullptr, R::TrafficCar, 34, 7, 5, 12, kSaloon},
    {"Taxi", "Taxi", nullptr, R::TrafficCar, 28, 7, 5, 12, kSaloon},
    {"Limousine", "Limousine", nullptr, R::TrafficCar, 24, 7, 5, 16, kLimo},
    {"Collector", "Collector", nullptr, R::TrafficCar, 29, 7, 5, 12, kSaloon},
    {"FormulaOrange", "FormulaOrange", nullptr, R::TrafficCar, 38, 7, 5, 8, kFormula},
    {"FormulaRed", "FormulaRed", nullptr, R::TrafficCar, 40, 7, 5, 8, kFormula},
    {"FormulaYellow", "FormulaYellow", nullptr, R::TrafficCar, 36, 7, 5, 8, kFormula},
    {"CityBus", "BusGreen", nullptr, R::HeavyTraffic, 16, 8, 7, 60, kBus},
    {"HaulerWhite", "TruckWhite", "TruckWhiteTrailer", R::HeavyTraffic, 17, 8, 7, 60, kTractor},
    {"HaulerOrange", "TruckOrange", "TruckOrangeTrailer", R::HeavyTraffic, 15, 8, 7, 60, kTractor},
    {"TankGreen", "TankGreen", nullptr, R::Tank, 12, 8, 7, 80, kTank},
    {"TankDesert", "TankDesert", nullptr, R::Tank, 14, 8, 7, 80, kTank},
};

// Offered instead of a car while the player drives a heavy vehicle: 0-3 buses, 4-7 trucks.
constexpr VehicleTuning kBusTrucks[] = {
    {"BusBlue", "BusBlue", nullptr, R::DestructibleHeavy, 16, 8, 7, 60, kBus},
    {"BusRed", "BusRed", nullptr, R::DestructibleHeavy, 17, 8, 7, 60, kBus},
    {"SchoolBus", "SchoolBus", nullptr, R::DestructibleHeavy, 15, 8, 7, 60, kBus},
    {"BusGreen", "BusGreen", nullptr, R::DestructibleHeavy, 18, 8, 7, 60, kBus},
    {"TruckRed", "TruckRed", "TruckRedTrailer", R::DestructibleHeavy, 16, 8, 7, 60, kTractor},
    {"TruckBlue", "TruckBlue", "TruckBlueTrailer", R::DestructibleHeavy, 18, 8, 7, 60, kTractor},
    {"TruckWhite", "TruckWhite", "TruckWhiteTrailer", R::DestructibleHeavy, 15, 8, 7, 60, kTractor},
    {"TruckOrange", "TruckOrange", "TruckOrangeTrailer", R::DestructibleHeavy, 17, 8, 7, 60, kTractor},
};

// The first one is the only obstacle of level 1: a cone that does no more than score. Masses
// are about one unit, so that a smash throws each clear of the car.
constexpr ObstacleTuning kObstacles[] = {
    {"Cone", "Cone", 0.8f, {1.2f, 1.6f, 1.2f}},
    {"Barrel", "Barrel", 1.0f, {1.6f, 2.0f, 1.6f}},
    {"Barrier", "Barrier", 1.4f, {4.0f, 1.6f, 1.0f}},
    {"Crate", "Crate", 1.2f, {2.0f, 2.0f, 2.0f}},
    {"TyreStack", "TyreStack", 1.0f, {1.8f, 2.0f, 1.8f}},
    {"RoadWorks", "RoadWorks", 0.9f, {2.4f, 2.6f, 0.6f}},
    {"JerseyBarrier", "JerseyBarrier", 1.6f, {3.0f, 1.6f, 1.2f}},
    {"BarrelStack", "BarrelStack", 1.8f, {3.2f, 2.4f, 2.0f}},
    {"HayBale", "HayBale", 1.3f, {2.4f, 2.0f, 2.4f}},
};

constexpr PickupTuning kPickups[] = {
    {"HealthPickup", "HealthPickup", "FuelCan", {2.0f, 2.4f, 2.0f}},
    {"NitroPickup", "NitroBoost", "NitroBottle", {2.0f, 2.4f, 2.0f}},
    {"Coin", "Coin", "Coin", {2.0f, 2.0f, 2.0f}},
    {"Diamond", "Diamond", "Diamond", {2.0f, 2.0f, 2.0f}},
    {"DiamondBig", "DiamondBig", "DiamondBig", {2.6f, 2.6f, 2.6f}, true},
};

}  // namespace

std::span<const VehicleTuning> CarsTuning() { return kCars; }
std::span<const VehicleTuning> BusTruckTuning() { return kBusTrucks; }
std::span<const ObstacleTuning> ObstaclesTuning() { return kObstacles; }
std::span<const PickupTuning> PickupsTuning() { return kPickups; }

}  // namespace brontor

namespace brontor {

namespace {

// A tree or rock more often than a sign: repeats weigh the uniform draw.
constexpr const char* kSpringProps[] = {"RoundTree", "PineTree", "RoundTree", "PineTree", "LampPost", "SpeedSign", "Billboard"};
constexpr const char* kAutumnProps[] = {"AutumnTree", "AutumnTree", "PineTree", "AutumnTree", "ChevronSign", "LampPost", "Billboard"};
constexpr const char* kWinterProps[] = {"SnowPine", "SnowPine", "SnowPine", "Rock", "LampPost", "ChevronSign"};
constexpr const char* kDesertProps[] = {"Cactus", "Cactus", "Rock", "Cactus", "SpeedSign", "Billboard"};
constexpr const char* kSpringLandmarks[] = {"HouseBlue", "Windmill", "HouseRed"};
constexpr const char* kAutumnLandmarks[] = {"HouseRed", "Windmill"};
constexpr const char* kWinterLandmarks[] = {"HouseBlue", "SnowPine"};
constexpr const char* kDesertLandmarks[] = {"Rock", "Windmill"};

// In the order of the roadside looks (children 0..3 of each grass strip).
const SeasonProps kSeasons[] = {
    {"Spring", kSpringProps, kSpringLandmarks},
    {"Autumn", kAutumnProps, kAutumnLandmarks},
    {"Winter", kWinterProps, kWinterLandmarks},
    {"Desert", kDesertProps, kDesertLandmarks},
};

}  // namespace

std::span<const SeasonProps> SeasonPropTable() { return kSeasons; }

std::span<const std::string_view> KnockableProps() {
  static constexpr std::string_view kKnockable[] = {"SpeedSign", "ChevronSign"};
  return kKnockable;
}

}  // namespace brontor
