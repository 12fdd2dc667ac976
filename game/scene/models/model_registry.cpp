/*
 * Maps model names to builder functions and hands out the finished meshes. The catalogue is a
 * fixed table that costs nothing until FindModel is asked for a name; then the matching builder
 * runs once and its mesh goes into a process-wide cache behind a mutex. The names carry meaning
 * beyond lookup: player bodies are found by number through a parallel name list, and trailers by
 * adding a suffix to the truck's name. Renaming an entry therefore has to be matched in those
 * places, or the lookup comes back empty.
 */
#include "game/scene/models/model_registry.h"

#include <map>
#include <mutex>
#include <string>

#include "game/scene/models/car_models.h"
#include "game/scene/models/heavy_models.h"
#include "game/scene/models/obstacle_models.h"
#include "game/scene/models/pickup_models.h"
#include "game/scene/models/player_models.h"
#include "game/scene/models/prop_models.h"
#include "game/scene/models/road_models.h"
#include "game/scene/models/structure_models.h"
#include "platform/modeling/palette.h"

namespace brontor {

namespace {

namespace p = palette;
using K = ModelKind;

// Shared by the grey compact and the grey jeep, so both change together.
constexpr Color kGreyCar = Color::FromRgb8(170, 176, 184);
// Used for a bus stripe, a trailer box and a house, which all change with it.
constexpr Color kCream = Color::FromRgb8(240, 228, 196);

// The smash scores go by template name, so the traffic names here are the template names.
const ModelEntry kCatalogue[] = {
    {"CompactGrey", K::TrafficCar, [] { return BuildCompact(kGreyCar); }},
    {"CompactOrange", K::TrafficCar, [] { return BuildCompact(p::kOrange); }},
    {"CompactRed", K::TrafficCar, [] { return BuildCompact(p::kRed); }},
    {"CompactViolet", K::TrafficCar, [] { return BuildCompact(p::kViolet); }},
    {"HatchBackBlue", K::TrafficCar, [] { return BuildHatchBack(p::kBlue); }},
    {"HatchBackGren", K::TrafficCar, [] { return BuildHatchBack(p::kGreen); }},
    {"HatchBackRed", K::TrafficCar, [] { return BuildHatchBack(p::kRed); }},
    {"JeepBlue", K::TrafficCar, [] { return BuildJeep(p::kBlue); }},
    {"JeepGreen", K::TrafficCar, [] { return BuildJeep(p::kOlive); }},
    {"JeepGrey", K::TrafficCar, [] { return BuildJeep(kGreyCar); }},
    {"JeepRed", K::TrafficCar, [] { return BuildJeep(p::kRed); }},
    {"Police", K::TrafficCar, BuildPolice},
    {"Taxi", K::TrafficCar, BuildTaxi},
    {"Limousine", K::TrafficCar, BuildLimousine},
    {"Collector", K::TrafficCar, BuildCollector},
    {"VanWhite", K::TrafficCar, [] { return BuildVan(p::kWhite); }},
    {"PickupBrown", K::TrafficCar, [] { return BuildPickup(p::kBrown); }},
    {"SportsBlue", K::TrafficCar, [] { return BuildSportsCar(p::kSkyBlue, p::kWhite); }},
    {"MusclePink", K::TrafficCar, [] { return BuildMuscleCar(p::kPink, p::kWhite); }},
    {"FormulaOrange", K::TrafficCar, [] { return BuildFormula(p::kOrange); }},
    {"FormulaRed", K::TrafficCar, [] { return BuildFormula(p::kRed); }},
    {"FormulaYellow", K::TrafficCar, [] { return BuildFormula(p::kYellow); }},

    {"BusRed", K::HeavyVehicle, [] { return BuildBus(p::kRed, p::kWhite); }},
    {"BusBlue", K::HeavyVehicle, [] { return BuildBus(p::kBlue, p::kYellow); }},
    {"BusGreen", K::HeavyVehicle, [] { return BuildBus(p::kGreen, kCream); }},
    {"SchoolBus", K::HeavyVehicle, BuildSchoolBus},
    {"TruckRed", K::HeavyVehicle, [] { return BuildTruckTractor(p::kRed); }},
    {"TruckBlue", K::HeavyVehicle, [] { return BuildTruckTractor(p::kBlue); }},
    {"TruckWhite", K::HeavyVehicle, [] { return BuildTruckTractor(p::kWhite); }},
    {"TruckOrange", K::HeavyVehicle, [] { return BuildTruckTractor(p::kOrange); }},
    {"TruckRedTrailer", K::Trailer, [] { return BuildBoxTrailer(p::kWhite, p::kRed); }},
    {"TruckBlueTrailer", K::Trailer, [] { return BuildTankerTrailer(p::kRim); }},
    {"TruckWhiteTrailer", K::Trailer, [] { return BuildBoxTrailer(kCream, p::kGreen); }},
    {"TruckOrangeTrailer", K::Trailer, [] { return BuildTankerTrailer(p::kOrange); }},
    {"TankGreen", K::HeavyVehicle, [] { return BuildTank(p::kOlive, Shade(p::kOlive, 0.7f)); }},
    {"TankDesert", K::HeavyVehicle, [] { return BuildTank(p::kSand, p::kBrown); }},

    {"Cone", K::Obstacle, BuildCone},
    {"Barrier", K::Obstacle, BuildBarrier},
    {"Barrel", K::Obstacle, BuildBarrel},
    {"Crate", K::Obstacle, BuildCrate},
    {"RoadWorks", K::Obstacle, BuildRoadWorks},
    {"JerseyBarrier", K::Obstacle, BuildJerseyBarrier},
    {"TyreStack", K::Obstacle, BuildTyreStack},
    {"HayBale", K::Obstacle, BuildHayBale},
    {"BarrelStack", K::Obstacle, BuildBarrelStack},

    {"FuelCan", K::Pickup, BuildFuelCan},
    {"NitroBottle", K::Pickup, BuildNitroBottle},
    {"Coin", K::Pickup, BuildCoin},
    {"Diamond", K::Pickup, BuildDiamond},
    {"DiamondBig", K::Pickup, BuildDiamondBig},

    {"PlayerCar0", K::PlayerCar, [] { return BuildPlayerCar(0); }},
    {"PlayerCar1", K::PlayerCar, [] { return BuildPlayerCar(1); }},
    {"PlayerCar2", K::PlayerCar, [] { return BuildPlayerCar(2); }},
    {"PlayerCar3", K::PlayerCar, [] { return BuildPlayerCar(3); }},
    {"PlayerCar4", K::PlayerCar, [] { return BuildPlayerCar(4); }},
    {"PlayerCar5", K::PlayerCar, [] { return BuildPlayerCar(5); }},
    {"PlayerCar6", K::PlayerCar, [] { return BuildPlayerCar(6); }},
    {"PlayerCar7", K::PlayerCar, [] { return BuildPlayerCar(7); }},

    {"Road2Lane", K::Road, [] { return BuildRoad(kRoadLayouts[0]); }},
    {"Road3Lane", K::Road, [] { return BuildRoad(kRoadLayouts[1]); }},
    {"Road4Lane", K::Road, [] { return BuildRoad(kRoadLayouts[2]); }},
    {"GrassGreen", K::Ground,
     [] { return BuildGround(Color::FromRgb8(92, 184, 72), Color::FromRgb8(78, 166, 62), p::kDarkGreen); }},
    {"GrassAutumn", K::Ground,
     [] { return BuildGround(Color::FromRgb8(176, 150, 64), Color::FromRgb8(196, 120, 48), p::kRed); }},
    {"GrassSnow", K::Ground,
     [] { return BuildGround(Color::FromRgb8(236, 242, 248), Color::FromRgb8(212, 224, 240), p::kGrey); }},
    {"GrassDesert", K::Ground,
     [] { return BuildGround(p::kSand, Color::FromRgb8(210, 170, 104), p::kBrown); }},
    {"GroundSection", K::Ground,
     [] { return BuildSectionGround(Color::FromRgb8(236, 242, 248), Color::FromRgb8(224, 232, 242), p::kGrey); }},
    {"CrossingRoad", K::Crossing, BuildCrossingRoad},
    {"FinishLine2Lane", K::FinishLine, [] { return BuildFinishLine(kRoadLayouts[0]); }},
    {"FinishLine3Lane", K::FinishLine, [] { return BuildFinishLine(kRoadLayouts[1]); }},
    {"FinishLine4Lane", K::FinishLine, [] { return BuildFinishLine(kRoadLayouts[2]); }},

    {"PineTree", K::Prop, BuildPineTree},
    {"SnowPine", K::Prop, BuildSnowPine},
    {"RoundTree", K::Prop, BuildRoundTree},
    {"AutumnTree", K::Prop, BuildAutumnTree},
    {"Cactus", K::Prop, BuildCactus},
    {"Rock", K::Prop, BuildRock},
    {"LampPost", K::Prop, BuildLampPost},
    {"Billboard", K::Prop, BuildBillboard},
    {"HouseRed", K::Prop, [] { return BuildHouse(kCream, p::kRed); }},
    {"HouseBlue", K::Prop, [] { return BuildHouse(p::kSkyBlue, p::kDarkGrey); }},
    {"Overpass", K::Structure, BuildOverpass},
    {"SignGantry", K::Structure, BuildSignGantry},
    {"TrafficLight", K::Prop, BuildTrafficLight},
    {"SpeedSign", K::Prop, BuildSpeedSign},
    {"ChevronSign", K::Prop, BuildChevronSign},
    {"Windmill", K::Prop, BuildWindmill},
};

// Indexed by body number, the same number the catalogue passes to BuildPlayerCar. The spelling has
// to match the catalogue entries, because FindModel returns null for a name it can't find there.
constexpr std::string_view kPlayerCarNames[] = {"PlayerCar0", "PlayerCar1", "PlayerCar2", "PlayerCar3",
                                                "PlayerCar4", "PlayerCar5", "PlayerCar6", "PlayerCar7"};

}  // namespace

// The span points at static data, so it stays valid and walking it builds nothing. Calling an
// entry's build directly goes round the cache: it makes a fresh mesh that keeps the builder's
// name, such as Compact instead of CompactRed.
std::span<const ModelEntry> ModelCatalogue() { return kCatalogue; }

// Looks in the cache first, then scans the catalogue and builds on a miss. Callers asking for the
// same name get the same mesh object, so a change made through one pointer would show up for all
// of them.
MeshPtr FindModel(std::string_view name) {
  // Models are built lazily and kept for the whole process: scene reloads reuse them.
  static std::mutex mutex;
  // The transparent comparator std::less<> lets find take the string_view directly, so a cache hit
  // doesn't allocate a temporary string.
  static std::map<std::string, MeshPtr, std::less<>> cache;
  // Held through the build as well, so two threads asking for a new name can't both build it. The
  // price is that other lookups wait meanwhile, and that a builder must not call FindModel itself,
  // since std::mutex can't be locked twice by one thread.
  std::lock_guard lock(mutex);
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  for (const ModelEntry& entry : kCatalogue) {
    // The first entry with the name wins; a duplicate further down would never be reached.
    if (entry.name != name) continue;
    // Copies the built mesh so that it can be renamed: CompactRed and CompactGrey both come out of
    // BuildCompact named Compact. A builder has to return a mesh, as its result is dereferenced at
    // once.
    auto mesh = std::make_shared<Mesh>(*entry.build());
    mesh->name = std::string(entry.name);
    // The key is an own copy of the name, because the caller's string_view may point at text that
    // doesn't outlive the call.
    cache.emplace(std::string(name), mesh);
    return mesh;
  }
  // Misses aren't cached, so an unknown name scans the whole catalogue each time.
  return nullptr;
}

std::string_view PlayerCarModelName(int car) {
  // Out-of-range numbers such as -1 or 8 give an empty view instead of reading outside the array.
  // The literal 8 has to follow the length of kPlayerCarNames.
  return car >= 0 && car < 8 ? kPlayerCarNames[car] : std::string_view{};
}

// Finds the trailer by name alone, with no link stored in the entries. A new truck needs a
// catalogue entry of kind Trailer called after the truck plus the suffix, otherwise it gets no
// trailer. The returned view points at catalogue text and stays valid.
std::string_view TrailerModelName(std::string_view truckName) {
  for (const ModelEntry& entry : kCatalogue) {
    if (entry.kind != ModelKind::Trailer) continue;
    std::string_view trailer = entry.name;
    // The suffix has 7 letters, so TruckRed (8) matches TruckRedTrailer (15). The length test
    // makes the match exact: Truck alone passes both the prefix and suffix tests, but 5 + 7 = 12
    // rules it out.
    if (trailer.size() == truckName.size() + 7 && trailer.starts_with(truckName) && trailer.ends_with("Trailer")) {
      return trailer;
    }
  }
  return {};
}

}  // namespace brontor
