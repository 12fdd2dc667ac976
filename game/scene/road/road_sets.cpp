/*
 * Builds a complete road for one lane count: two sections laid end to end, each with asphalt
 * tiles, spawning segments, triggers and scenery. BuildRoadSet picks the layout once, has
 * BuildSection make both halves, links their triggers and hides the result. The SpawnObjects
 * components come out of this without the player's heavy bodies, so WireHeavyBodies has to be run
 * on the finished set.
 */
#include "game/scene/road/road_sets.h"

#include <string>

#include "game/road/cars_generator.h"
#include "game/road/road_generator.h"
#include "game/road/spawn_objects.h"
#include "game/scene/models/road_layout.h"
#include "game/scene/road/road_features.h"
#include "game/scene/road/road_model.h"
#include "game/scene/road/road_trigger.h"
#include "game/scene/road/road_tuning.h"
#include "game/scene/road/traffic_templates.h"
#include "platform/core/engine.h"

namespace brontor {

namespace {

constexpr int kSegments = 9;
// Tile count times kRoadTileLength decides how far the asphalt reaches, so keep both in step with
// sectionLength.
constexpr int kRoadTiles = 10;

// Returns a reference into the table, with its first entry standing in for an unknown lane count.
const RoadLayout& LayoutFor(int lanes) {
  for (const RoadLayout& l : kRoadLayouts)
    if (l.lanes == lanes) return l;
  return kRoadLayouts[0];
}

// Must match a name in the model registry, such as Road3Lane; otherwise the tiles stay without a
// renderer.
std::string RoadModelName(int lanes) { return "Road" + std::to_string(lanes) + "Lane"; }

void BuildRoadSurface(Engine& engine, Object& section, const RoadLayout& layout) {
  Object* road = engine.CreateObject("Road", &section);
  std::string model = RoadModelName(layout.lanes);
  for (int i = 0; i < kRoadTiles; ++i) {
    Object* tile = engine.CreateObject("RoadTile" + std::to_string(i), road);
    tile->transform.SetLocalPosition({0, 0, i * kRoadTileLength});
    AttachModel(*tile, model);
  }
}

// First group: one point per lane; second group, further along: the same lanes, except the
// three-lane road, which keeps only its two outer lanes there.
std::vector<Vec3> SpawnPointPositions(const RoadLayout& layout) {
  const RoadSectionLayout& s = kRoadSectionLayout;
  std::vector<Vec3> points;
  for (float x : layout.Centres()) points.push_back({x, s.spawnHeight, 0});
  for (float x : layout.Centres()) {
    // Exact float comparison works as long as Centres() hands out the laneCentres values
    // unchanged. Two lanes end up with 4 points, three with 5 and four with 8.
    bool middleOfThree = layout.lanes == 3 && x == layout.laneCentres[1];
    if (!middleOfThree) points.push_back({x, s.spawnHeight, s.secondGroupOffset});
  }
  return points;
}

void BuildSegment(Engine& engine, Object& section, int index, const RoadLayout& layout, const RoadTemplates& t) {
  Object* segment = engine.CreateObject("Segment" + std::to_string(index), &section);
  // index starts at 1, so the first segment lies one spacing into the section and the stretch
  // before it has no spawn points from any segment.
  segment->transform.SetLocalPosition({0, 0, index * kRoadSectionLayout.segmentSpacing});
  auto* spawn = segment->AddComponent<SpawnObjects>();
  std::vector<Vec3> points = SpawnPointPositions(layout);
  for (size_t i = 0; i < points.size(); ++i) {
    Object* point = engine.CreateObject("SpawnPoint" + std::to_string(i), segment);
    point->transform.SetLocalPosition(points[i]);
    spawn->SpawnPoints.push_back(point);
  }
  spawn->Cars = t.Cars;
  spawn->Obstacles = t.Obstacles;
  spawn->BusTruckDestructable = t.BusTruckDestructable;
  spawn->HealthPickup = t.HealthPickup;
  spawn->NitroPickup = t.NitroPickup;
  spawn->Coin = t.Coin;
  spawn->DiamondPickup = t.Diamond;
}

Object* BuildTrigger(Engine& engine, Object& group, const char* name, float z, const RoadLayout& layout) {
  return BuildRoadTrigger(engine, group, name, layout, z);
}

// Keeps hold of both trigger components until BuildRoadSet can link them.
struct SectionParts {
  Object* section;
  Object* grass;
  RoadGenerator* recycler;
  CarsGenerator* filler;
};

SectionParts BuildSection(Engine& engine, Object& set, int number, const RoadLayout& layout, const RoadTemplates& t) {
  std::string n = std::to_string(number);
  Object* section = engine.CreateObject("RoadSection" + n, &set);
  section->tag = "RoadSet" + n;
  // Section 1 starts at 0 and section 2 one section length further on, where the first ends.
  section->transform.SetLocalPosition({0, 0, (number - 1) * kRoadSectionLayout.sectionLength});
  // From here on the order of creation fixes the child indices: surface, segments, triggers,
  // roadside, features. A new child put in between would shift those after it.
  BuildRoadSurface(engine, *section, layout);
  for (int i = 1; i <= kSegments; ++i) BuildSegment(engine, *section, i, layout, t);
  Object* triggers = engine.CreateObject("Triggers", section);
  auto* recycler =
      BuildTrigger(engine, *triggers, "RoadGenerator", kRoadSectionLayout.recycleTriggerZ, layout)->AddComponent<RoadGenerator>();
  auto* filler =
      BuildTrigger(engine, *triggers, "CarsGenerator", kRoadSectionLayout.fillTriggerZ, layout)->AddComponent<CarsGenerator>();
  Object* grass = BuildRoadside(engine, *section, number, layout, t);
  BuildRoadFeatures(engine, *section, number, layout, t);
  return {section, grass, recycler, filler};
}

}  // namespace

RoadSetParts BuildRoadSet(Engine& engine, int lanes, const RoadTemplates& templates) {
  const RoadLayout& layout = LayoutFor(lanes);
  // Named after the layout found, not the number asked for, so a request that falls back still
  // gets a name that fits its lanes.
  Object* set = engine.CreateObject("RoadSet" + std::to_string(layout.lanes) + "Lane");
  SectionParts a = BuildSection(engine, *set, 1, layout, templates);
  SectionParts b = BuildSection(engine, *set, 2, layout, templates);
  // Each trigger needs both sections, and the second does not exist while the first is being
  // built, so the links are made only now.
  for (const SectionParts* s : {&a, &b}) {
    s->recycler->RoadSet1 = a.section;
    s->recycler->RoadSet2 = b.section;
    s->filler->RoadSet1 = a.section;
    s->filler->RoadSet2 = b.section;
  }
  set->SetActive(false);
  return {set, a.section, b.section, a.grass, b.grass};
}

void WireHeavyBodies(Object& roadSet, Object* playerBus, Object* playerTruck, Object* playerTank) {
  // BuildRoadSet leaves the set hidden, so the search has to take in inactive objects, hence the
  // true. It reaches both sections, 2 times 9 segments.
  for (SpawnObjects* s : roadSet.GetComponentsInChildren<SpawnObjects>(true)) {
    s->PlayerBus = playerBus;
    s->PlayerTruck = playerTruck;
    s->PlayerTank = playerTank;
  }
}

}  // namespace brontor
