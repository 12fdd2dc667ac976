/*
 * Holds the finished models to the sizes, positions and colours that a road scene needs, by
 * measuring their meshes without drawing them. Tests get a mesh by name through FindModel, many of
 * them after walking ModelCatalogue() and filtering by kind, then read its stored bounds or its
 * vertices. The first test underpins the others, since it checks names, indices and bounds that
 * they use unchecked. The road and finish line tests run once per entry of kRoadLayouts and build
 * the model's name from its lane count. Throughout, x runs across the road, y up and z along it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/scene/models/model_registry.h"
#include "game/scene/models/road_layout.h"
#include "platform/modeling/palette.h"

namespace brontor {
namespace {

// Used as a tolerance both ways: a model's lowest point may sink or float by this much.
constexpr float kGround = 0.02f;

bool IsVehicle(ModelKind k) {
  return k == ModelKind::TrafficCar || k == ModelKind::HeavyVehicle || k == ModelKind::PlayerCar;
}

float Width(const Mesh& m) { return m.boundsMax.x - m.boundsMin.x; }

TEST(ModelCatalogue, EveryModelBuildsOnceWithSoundGeometry) {
  std::set<std::string_view> names;
  for (const ModelEntry& e : ModelCatalogue()) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_TRUE(names.insert(e.name).second) << "duplicate name";
    MeshPtr m = FindModel(e.name);
    ASSERT_NE(m, nullptr);
    // Compares the pointers, not the contents, so an equal mesh built a second time would fail.
    EXPECT_EQ(FindModel(e.name), m) << "built once and shared";
    EXPECT_EQ(m->name, e.name);
    ASSERT_GT(m->TriangleCount(), 0u);
    ASSERT_EQ(m->indices.size() % 3, 0u);
    // Stops the test at the first bad index, because other tests here look up vertices through the
    // indices with no check of their own.
    for (uint32_t i : m->indices) ASSERT_LT(i, m->vertices.size());
    for (const MeshVertex& v : m->vertices) {
      ASSERT_NEAR(v.normal.Length(), 1.0f, 1e-3f);
      // Later tests measure models by their stored bounds, so these are held against the vertices
      // here, at the low x and high y sides.
      ASSERT_GE(v.position.x, m->boundsMin.x);
      ASSERT_LE(v.position.y, m->boundsMax.y);
    }
  }
  EXPECT_EQ(FindModel("NoSuchCar"), nullptr);
}

TEST(ModelCatalogue, SmashTableCarsAreTrafficModels) {
  const char* smashable[] = {"CompactGrey", "CompactOrange", "CompactRed", "CompactViolet", "HatchBackBlue",
                             "HatchBackGren", "HatchBackRed", "JeepBlue", "JeepGreen", "JeepGrey",
                             "JeepRed", "Police", "Taxi", "Limousine", "Collector",
                             "FormulaOrange", "FormulaRed", "FormulaYellow"};
  for (const char* name : smashable) {
    bool found = false;
    // The name and the kind must match in the same entry; a car listed under another kind does not
    // count as found.
    for (const ModelEntry& e : ModelCatalogue()) found |= e.name == name && e.kind == ModelKind::TrafficCar;
    EXPECT_TRUE(found) << name;
  }
}

TEST(ModelCatalogue, ListsHoldEnoughTemplatesForTheSegmentTable) {
  size_t cars = 0, heavy = 0, obstacles = 0;
  for (const ModelEntry& e : ModelCatalogue()) {
    // Each comparison adds 0 or 1, so one walk counts all three kinds.
    cars += e.kind == ModelKind::TrafficCar;
    heavy += e.kind == ModelKind::HeavyVehicle;
    obstacles += e.kind == ModelKind::Obstacle;
  }
  EXPECT_GE(cars + heavy, 27u);
  EXPECT_GE(obstacles, 9u);
  EXPECT_EQ(ModelCatalogue().front().kind, ModelKind::TrafficCar);
}

// Vehicles sit on their wheels, fit a lane, run along z and carry headlights at +z.
TEST(ModelCatalogue, VehiclesStandOnTheRoadFitALaneAndFaceForward) {
  for (const ModelEntry& e : ModelCatalogue()) {
    if (!IsVehicle(e.kind)) continue;
    SCOPED_TRACE(std::string(e.name));
    // The MeshPtr is a temporary that ends with this statement, so the reference needs the mesh to
    // be kept alive elsewhere.
    const Mesh& m = *FindModel(e.name);
    EXPECT_NEAR(m.boundsMin.y, 0.0f, kGround);
    // The sum is twice the centre's x, so 0.05 lets a vehicle sit at most 0.025 off the middle.
    EXPECT_NEAR(m.boundsMin.x + m.boundsMax.x, 0.0f, 0.05f) << "centred across the lane";
    float widthLimit = e.kind == ModelKind::TrafficCar ? 4.5f : 5.3f;
    EXPECT_LE(Width(m), widthLimit);
    EXPECT_GE(Width(m), 3.0f);
    // A car 4 units wide must be more than 5.6 long.
    EXPECT_GT(m.boundsMax.z - m.boundsMin.z, Width(m) * 1.4f) << "long axis along the road";
    float middle = (m.boundsMin.z + m.boundsMax.z) / 2;
    int heads = 0, tails = 0;
    for (const MeshVertex& v : m.vertices) {
      // Lights are recognised by exact colour alone, so any other part painted in this colour
      // would also have to lie in the front half.
      if (v.color == palette::kHeadlight) {
        ++heads;
        EXPECT_GT(v.position.z, middle);
      }
      if (v.color == palette::kTailLight) {
        ++tails;
        EXPECT_LT(v.position.z, middle);
      }
    }
    // Without these counts a vehicle with no lights would pass, as the loop above would have had
    // nothing to check.
    EXPECT_GT(heads, 0);
    EXPECT_GT(tails, 0);
  }
}

TEST(ModelCatalogue, TrailersHitchOntoTheirTrucksFromTheSecondChild) {
  constexpr float kTrailerChildZ = -25;
  int trucks = 0;
  for (const ModelEntry& e : ModelCatalogue()) {
    if (!e.name.starts_with("Truck") || e.kind != ModelKind::HeavyVehicle) continue;
    SCOPED_TRACE(std::string(e.name));
    ++trucks;
    std::string_view trailerName = TrailerModelName(e.name);
    ASSERT_FALSE(trailerName.empty());
    const Mesh& tractor = *FindModel(e.name);
    const Mesh& trailer = *FindModel(trailerName);
    EXPECT_NEAR(trailer.boundsMin.y, 0.0f, kGround);
    EXPECT_LE(Width(trailer), 5.3f);
    // Moves the trailer's nose into the tractor's space. For example, a nose at z 20 lands at -5,
    // which fits a tractor whose rear is at -8; the trailer's tail must then lie beyond -28.
    float front = trailer.boundsMax.z + kTrailerChildZ;
    // The nose rides over the tractor's chassis, behind its cab, with no gap.
    EXPECT_GT(front, tractor.boundsMin.z);
    EXPECT_LT(front, 0.0f);
    EXPECT_LT(trailer.boundsMin.z + kTrailerChildZ, tractor.boundsMin.z - 20);
  }
  EXPECT_GE(trucks, 2);
  EXPECT_TRUE(TrailerModelName("BusRed").empty());
}

TEST(ModelCatalogue, ObstaclesAndPropsStandOnTheGround) {
  for (const ModelEntry& e : ModelCatalogue()) {
    if (e.kind != ModelKind::Obstacle && e.kind != ModelKind::Prop) continue;
    SCOPED_TRACE(std::string(e.name));
    const Mesh& m = *FindModel(e.name);
    EXPECT_NEAR(m.boundsMin.y, 0.0f, kGround);
    // Obstacles leave room in a 9-unit lane; props stay off the road from the nearest row at 25.
    float limit = e.kind == ModelKind::Obstacle ? 6.5f : 12.0f;
    EXPECT_LE(Width(m), limit);
    EXPECT_LE(m.boundsMax.z - m.boundsMin.z, limit);
  }
}

TEST(ModelCatalogue, PickupsSpinOnTheirAxisAboveTheGround) {
  struct Case {
    const char* name;
    float spawnHeight;
  };
  const Case cases[] = {{"FuelCan", 2}, {"NitroBottle", 2}, {"Coin", 0.5f}, {"Diamond", 0.5f}, {"DiamondBig", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshPtr m = FindModel(c.name);
    ASSERT_NE(m, nullptr);
    // As with the vehicles, the sum doubles the offset: the middle may be 0.075 off the axis
    // before the spin counts as a wobble.
    EXPECT_NEAR(m->boundsMin.x + m->boundsMax.x, 0.0f, 0.15f);
    EXPECT_NEAR(m->boundsMin.z + m->boundsMax.z, 0.0f, 0.15f);
    // The lowest point once spawned must lie between 0 and 1.5. A coin spawned at 0.5 may thus
    // reach from 0.5 below its origin to 1 above it, while a fuel can spawned at 2 must reach at
    // least 0.5 below.
    EXPECT_GE(c.spawnHeight + m->boundsMin.y, 0.0f);
    EXPECT_LE(c.spawnHeight + m->boundsMin.y, 1.5f) << "close enough to the road to be collected";
  }
  EXPECT_GT(Width(*FindModel("DiamondBig")), Width(*FindModel("Diamond")));
}

TEST(ModelCatalogue, PlayerCarBodiesAreNumberedZeroToSeven) {
  for (int car = 0; car < 8; ++car) {
    std::string_view name = PlayerCarModelName(car);
    EXPECT_EQ(name, "PlayerCar" + std::to_string(car));
    ASSERT_NE(FindModel(name), nullptr);
  }
  // Numbers just outside the range give an empty name, not a neighbouring car's.
  EXPECT_TRUE(PlayerCarModelName(-1).empty());
  EXPECT_TRUE(PlayerCarModelName(8).empty());
  // Bus, truck and tank are the three heavy bodies: bigger than any of the cars.
  for (int heavy = 5; heavy < 8; ++heavy) {
    for (int car = 0; car < 5; ++car) {
      const Mesh& h = *FindModel(PlayerCarModelName(heavy));
      const Mesh& c = *FindModel(PlayerCarModelName(car));
      EXPECT_GT(h.boundsMax.y, c.boundsMax.y) << heavy << " vs " << car;
    }
  }
}

class RoadModels : public ::testing::TestWithParam<RoadLayout> {};

TEST_P(RoadModels, LaneMarkingsSitBetweenTheLaneCentres) {
  const RoadLayout& layout = GetParam();
  const Mesh& road = *FindModel("Road" + std::to_string(layout.lanes) + "Lane");
  auto centres = layout.Centres();
  // One counter for each gap between neighbouring lanes, so the layout needs at least one centre
  // or the size would wrap round.
  std::vector<int> dividerHits(centres.size() - 1, 0);
  for (const MeshVertex& v : road.vertices) {
    // Height alone decides, so raised kerbs count as markings too and must also keep clear of the
    // lane centres.
    bool marking = v.position.y > 0.001f;
    if (!marking) continue;
    for (float c : centres) EXPECT_GT(std::fabs(v.position.x - c), 2.5f) << "marking in the lane at " << c;
    if (v.color != palette::kLaneMarking) continue;
    bool onDivider = false;
    for (size_t i = 0; i + 1 < centres.size(); ++i) {
      // With centres at 0 and 9 the divider belongs at 4.5, and its vertices must lie between 4
      // and 5.
      if (std::fabs(v.position.x - (centres[i] + centres[i + 1]) / 2) < 0.5f) {
        onDivider = true;
        ++dividerHits[i];
      }
    }
    EXPECT_TRUE(onDivider) << "divider at x " << v.position.x;
  }
  for (int hits : dividerHits) EXPECT_GT(hits, 0);
  // Asphalt under every lane, top at y = 0, one tile long.
  EXPECT_LE(road.boundsMin.x, layout.LeftEdge());
  EXPECT_GE(road.boundsMax.x, layout.RightEdge());
  EXPECT_NEAR(road.boundsMin.z, 0.0f, 1e-3f);
  EXPECT_NEAR(road.boundsMax.z, kRoadTileLength, 1e-3f);
  EXPECT_LE(road.boundsMax.y, 0.2f);
}

// The asphalt and its lines are floor, left out of the shadow map; the kerbs beside them cast
// their slivers of shade.
TEST_P(RoadModels, OnlyTheKerbsCastShadows) {
  const RoadLayout& layout = GetParam();
  const Mesh& road = *FindModel("Road" + std::to_string(layout.lanes) + "Lane");
  ASSERT_GT(road.CasterIndexCount(), 0u);
  ASSERT_GT(road.floorIndexCount, 0u);
  // Walks the indices and not the vertices, because a triangle's place in the index list is what
  // makes it a caster or floor: casters come first.
  for (size_t i = 0; i < road.indices.size(); ++i) {
    const Vec3 p = road.vertices[road.indices[i]].position;
    if (i < road.CasterIndexCount())
      EXPECT_TRUE(p.x <= layout.LeftEdge() + 1e-3f || p.x >= layout.RightEdge() - 1e-3f) << "a caster over the lanes at x " << p.x;
    else
      EXPECT_LE(p.y, 0.05f) << "floor above the asphalt";
  }
}

TEST_P(RoadModels, FinishLineArchLeavesEveryLaneOpen) {
  const RoadLayout& layout = GetParam();
  const Mesh& finish = *FindModel("FinishLine" + std::to_string(layout.lanes) + "Lane");
  bool chequer = false;
  for (const MeshVertex& v : finish.vertices) {
    bool overRoad = v.position.x > layout.LeftEdge() && v.position.x < layout.RightEdge();
    if (!overRoad) continue;
    // Over the lanes, the band between the paint and a height of 8 must hold no vertex.
    EXPECT_TRUE(v.position.y < 0.05f || v.position.y > 8.0f) << "x " << v.position.x << " y " << v.position.y;
    chequer |= v.position.y < 0.05f && v.position.y > 0.0f;
  }
  EXPECT_TRUE(chequer);
  EXPECT_LT(finish.boundsMin.x, layout.LeftEdge());
  EXPECT_GT(finish.boundsMax.x, layout.RightEdge());
}

// The lane count becomes the test's name, and GoogleTest needs those names to be unique, so no two
// layouts may have the same number of lanes.
INSTANTIATE_TEST_SUITE_P(Layouts, RoadModels, ::testing::ValuesIn(kRoadLayouts),
                         [](const ::testing::TestParamInfo<RoadLayout>& layout) {
                           return std::to_string(layout.param.lanes) + "Lanes";
                         });

// Bridges and gantries stand beside the widest road and pass over every lane above the chase
// camera, which rides up to 18 units over the road.
TEST(ModelCatalogue, StructuresLeaveEveryLaneOfTheWidestRoadClear) {
  // Picked by position, so the third layout has to stay the widest if the table changes.
  const RoadLayout& widest = kRoadLayouts[2];
  int structures = 0;
  for (const ModelEntry& e : ModelCatalogue()) {
    if (e.kind != ModelKind::Structure) continue;
    ++structures;
    SCOPED_TRACE(std::string(e.name));
    const Mesh& m = *FindModel(e.name);
    EXPECT_NEAR(m.boundsMin.y, 0.0f, kGround);
    for (const MeshVertex& v : m.vertices) {
      bool overRoad = v.position.x > widest.LeftEdge() - 1 && v.position.x < widest.RightEdge() + 1;
      if (overRoad) {
        // Leaves 1.5 units above the camera's highest ride.
        EXPECT_GE(v.position.y, 19.5f) << "x " << v.position.x;
      }
    }
  }
  EXPECT_GE(structures, 2);
}

TEST(ModelCatalogue, GroundStaysUnderTheRoad) {
  for (const char* name : {"GrassGreen", "GrassAutumn", "GrassSnow", "GrassDesert", "GroundSection"}) {
    SCOPED_TRACE(name);
    const Mesh& ground = *FindModel(name);
    for (const MeshVertex& v : ground.vertices) {
      // Only the strip around the road must stay strictly below y = 0, where the asphalt's top
      // lies; further out the ground may rise.
      if (std::fabs(v.position.x) < 22) {
        EXPECT_LT(v.position.y, 0.0f);
      }
    }
    EXPECT_GE(ground.boundsMax.x, 100.0f) << "reaches the outermost props";
    EXPECT_LE(ground.boundsMin.x, -100.0f);
  }
}

}  // namespace
}  // namespace brontor
