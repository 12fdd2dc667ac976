/*
 * Dresses a road section according to its number: BuildRoadFeatures adds what stands on or over
 * the asphalt, BuildRoadside the ground and the seasonal looks beside it. Objects are created as
 * children with local positions, so they follow the section when it moves. The gameplay pieces
 * share one pattern: a trigger volume across the road gets a component, which is then given the
 * templates, points or road it works with.
 */
#include "game/scene/road/road_features.h"

#include <string>

#include "game/road/create_health_nitro.h"
#include "game/road/create_props.h"
#include "game/road/destroy_cars_horizontal.h"
#include "game/road/disable_trigger_object.h"
#include "game/road/spawn_bus_truck.h"
#include "game/road/spawn_cars.h"
#include "game/scene/models/road_layout.h"
#include "game/scene/road/road_model.h"
#include "game/scene/road/road_trigger.h"
#include "game/scene/road/road_tuning.h"
#include "game/scene/road/traffic_templates.h"
#include "platform/core/engine.h"

namespace brontor {

namespace {

const RoadFeatureLayout& F = kRoadFeatures;

// A model that is not found still leaves the named object in place, just without a renderer. The
// pointer is returned so that a caller can rename the object or hang children on it, as
// BuildCrossing does.
Object* Scenery(Engine& engine, Object& parent, const char* model, Vec3 at) {
  Object* o = engine.CreateObject(model, &parent);
  o->transform.SetLocalPosition(at);
  AttachModel(*o, model);
  return o;
}

Object* Trigger(Engine& engine, Object& parent, const std::string& name, float z, const RoadLayout& layout) {
  return BuildRoadTrigger(engine, parent, name, layout, z);
}

void BuildCrossing(Engine& engine, Object& features, const RoadLayout& layout, const RoadTemplates& t) {
  Object* road = Scenery(engine, features, "CrossingRoad", {layout.Middle(), 0, F.crossingZ});
  road->name = "HorizontalRoad";
  // The lights are children of the crossing road, so z counts from F.crossingZ, not from the
  // section: one pair stands 52 before it, the other 26 beyond.
  for (float x : {-F.lightX, F.lightX})
    for (float z : {-52.0f, 26.0f}) Scenery(engine, *road, "TrafficLight", {x, 0, z});
  Object* spawn = Trigger(engine, features, "SpawnCars", F.crossingSpawnZ, layout);
  auto* cars = spawn->AddComponent<SpawnCars>();
  cars->HorizontalRoad = road;
  cars->CarsLeft = t.CarsLeft;
  cars->CarsRight = t.CarsRight;
  spawn->AddComponent<DisableTriggerObject>();
  // Both triggers are given the same road object, so clearing applies to the road that the
  // spawning trigger fills.
  Object* clear = Trigger(engine, features, "DestroyCarsHorizontal", F.crossingClearZ, layout);
  clear->AddComponent<DestroyCarsHorizontal>()->HorizontalRoad = road;
}

// Two lanes and three get four points in a slalom; four lanes get two rows of two pairs, so
// one vehicle of each pair leaves a lane open in every row.
std::vector<Vec3> GroupPoints(const RoadLayout& layout) {
  // i must be below the number of lanes; the default case therefore needs at least two lane
  // centres.
  auto lane = [&](int i) { return layout.laneCentres[i]; };
  switch (layout.lanes) {
    case 4:
      // Listed row by row, so points 0 and 1 are the first pair, 2 and 3 the second, and 4 to 7
      // repeat them 70 further on. BuildTruckGroup keeps this order.
      return {{lane(0), 0, F.groupZ}, {lane(1), 0, F.groupZ}, {lane(2), 0, F.groupZ}, {lane(3), 0, F.groupZ},
              {lane(0), 0, F.groupZ + 70}, {lane(1), 0, F.groupZ + 70}, {lane(2), 0, F.groupZ + 70}, {lane(3), 0, F.groupZ + 70}};
    case 3:
      // Lanes 0 and 2 come first with the middle open, then the middle alone, then lane 2 alone.
      return {{lane(0), 0, F.groupZ}, {lane(2), 0, F.groupZ}, {lane(1), 0, F.groupZ + 70}, {lane(2), 0, F.groupZ + 140}};
    default:
      // With groupZ at 100, say, the points lie at 100, 155, 210 and 265 in alternating lanes.
      return {{lane(0), 0, F.groupZ}, {lane(1), 0, F.groupZ + 55}, {lane(0), 0, F.groupZ + 110}, {lane(1), 0, F.groupZ + 165}};
  }
}

void BuildTruckGroup(Engine& engine, Object& features, const RoadLayout& layout, const RoadTemplates& t) {
  auto* group = Trigger(engine, features, "SpawnBusTruck", F.groupTriggerZ, layout)->AddComponent<SpawnBusTruck>();
  group->BusTrucks = t.GroupVehicles;
  int i = 0;
  // The points hang under Features, not under the trigger: groupZ counts from the same origin as
  // groupTriggerZ, and under the trigger the two would add up.
  for (Vec3 p : GroupPoints(layout)) {
    Object* point = engine.CreateObject("GroupPoint" + std::to_string(i++), &features);
    point->transform.SetLocalPosition(p);
    group->SpawnPoints.push_back(point);
  }
}

void BuildPickupPoints(Engine& engine, Object& features, const RoadLayout& layout, const RoadTemplates& t) {
  auto* points = Trigger(engine, features, "CreateHealthNitro", F.pickupTriggerZ, layout)->AddComponent<CreateHealthNitro>();
  points->HealthPickup = t.HealthPickup;
  points->NitroPickup = t.NitroPickup;
  points->Diamond = t.Diamond;
  for (float x : layout.Centres()) {
    // list points into the component, so its own vectors are filled. Each lane adds one entry to
    // both, which keeps entry i of the two lists in the same lane.
    for (auto [z, list] : {std::pair{F.pickupHealthZ, &points->HealthSpawns}, std::pair{F.pickupNitroZ, &points->NitroSpawns}}) {
      Object* p = engine.CreateObject("PickupPoint", &features);
      p->transform.SetLocalPosition({x, 0, z});
      list->push_back(p);
    }
  }
}

void BuildLook(Engine& engine, Object& ground, const SeasonProps& season, const std::vector<Object*>& props,
               const std::vector<Object*>& landmarks, const RoadLayout& layout, float offset) {
  Object* look = engine.CreateObject(season.name, &ground);
  look->transform.SetLocalPosition({layout.Middle(), 0, offset});
  look->SetActive(false);
  look->AddComponent<CreateProps>()->Props = props;
  // Cut to a whole number, so a remainder shorter than one spacing gets no landmark.
  int n = static_cast<int>(kRoadSectionLayout.sectionLength / F.landmarkSpacing);
  // The empty test also keeps the modulo below from dividing by zero.
  for (int i = 0; i < n && !landmarks.empty(); ++i) {
    Object* l = engine.Instantiate(*landmarks[static_cast<size_t>(i) % landmarks.size()], look);
    // Even entries stand at -x, odd ones at +x. In a list of two, each landmark keeps to one side;
    // in a list of three, the first appears at -x for i = 0 and at +x for i = 3.
    float side = i % 2 ? 1.0f : -1.0f;
    l->transform.SetLocalPosition({side * F.landmarkX, 0, F.landmarkSpacing * (static_cast<float>(i) + 0.5f)});
  }
}

}  // namespace

void BuildRoadFeatures(Engine& engine, Object& section, int number, const RoadLayout& layout, const RoadTemplates& t) {
  Object* features = engine.CreateObject("Features", &section);
  if (number == 1) {
    BuildCrossing(engine, *features, layout, t);
    Scenery(engine, *features, "SignGantry", {layout.Middle(), 0, F.gantryZ});
  } else {
    BuildTruckGroup(engine, *features, layout, t);
    Scenery(engine, *features, "Overpass", {layout.Middle(), 0, F.overpassZ});
  }
  BuildPickupPoints(engine, *features, layout, t);
}

Object* BuildRoadside(Engine& engine, Object& section, int number, const RoadLayout& layout, const RoadTemplates& t) {
  Object* ground = engine.CreateObject("GrassRoads" + std::to_string(number), &section);
  ground->transform.SetLocalPosition({0, -0.01f, 0});
  AttachModel(*ground, kRoadsideGroundModel);
  // Shifts only the looks; the ground stays at the section's origin.
  float offset = number == 1 ? 0.0f : F.secondRoadsideOffset;
  auto seasons = SeasonPropTable();
  // Runs over the season table, not the template lists, so child i stays season i even when a list
  // is shorter; that look is then left bare.
  for (size_t i = 0; i < seasons.size(); ++i) {
    const std::vector<Object*> none;
    const auto& props = i < t.SeasonProps.size() ? t.SeasonProps[i] : none;
    const auto& landmarks = i < t.SeasonLandmarks.size() ? t.SeasonLandmarks[i] : none;
    BuildLook(engine, *ground, seasons[i], props, landmarks, layout, offset);
  }
  return ground;
}

}  // namespace brontor
