/*
 * Checks the road that BuildRoadSet makes: its sections, segments and triggers, what a fill
 * places, the templates it draws from, and the junction, vehicle group and roadside props. The
 * tests do not drive through the triggers. They call OnTriggerEnter through Enter and then look at
 * what stands in the engine, mostly as parentless objects whose names end in "(Clone)". Build has
 * to come before Enter, since it makes the road set and the player that enters. Where a result
 * only appears once a frame has run, RunGameSeconds follows; it steps by 0.25, so 0.1 seconds
 * means exactly one frame.
 */
#include <cmath>
#include <map>
#include <set>

#include "game/road/cars_generator.h"
#include "game/road/create_props.h"
#include "game/road/destroy_cars_horizontal.h"
#include "game/road/disable_trigger_object.h"
#include "game/road/placed_copy.h"
#include "game/road/spawn_bus_truck.h"
#include "game/road/spawn_cars.h"
#include "game/road/road_generator.h"
#include "game/road/road_pooler.h"
#include "game/road/rotator.h"
#include "game/scene/road/road_sets.h"
#include "game/scene/road/road_tuning.h"
#include "game/scene/road/traffic_templates.h"
#include "game/scene/road/world_templates.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/physics/rigid_body.h"
#include "tests/road/road_fixture.h"

namespace brontor::test {
namespace {

// Adds a built road set to RoadFixture, with two bodies to send into its triggers. The player and
// the stranger carry the same collider but different tags, so a trigger that reacts to one and not
// the other is going by who entered, not by shape.
class RoadSetTest : public RoadFixture {
 protected:
  void Build(int lanes) {
    GlobalVariables::roadSetSelected = lanes - 1;
    templates = BuildTrafficTemplates(engine);
    parts = BuildRoadSet(engine, lanes, templates);
    // BuildRoadSet hands the set back inactive, so it is switched on here before a test uses it.
    parts.roadSet->SetActive(true);
    player = engine.CreateObject("PlayerCar");
    player->tag = "Player";
    // Enter dereferences the collider of whoever it is given, so both bodies need one.
    player->AddComponent<BoxCollider>(Vec3{3, 2, 6}, Vec3{}, true);
    stranger = engine.CreateObject("Stranger");
    stranger->tag = "MainCar";
    stranger->AddComponent<BoxCollider>(Vec3{3, 2, 6}, Vec3{}, true);
  }
  static Object* Trigger(Object* section, const char* name) { return section->Find(std::string("Triggers/") + name); }
  // Tells every component on the trigger that who has entered, once per call and with no physics
  // step. A trigger with several components therefore has all of them answer, as with SpawnCars
  // and DisableTriggerObject on one object.
  void Enter(Object* trigger, Object* who) {
    for (auto& c : trigger->Components()) c->OnTriggerEnter(*who->GetComponent<Collider>());
  }
  // Copies in the world by name, their template names without "(Clone)".
  std::map<std::string, int> Content() const {
    std::map<std::string, int> out;
    // Only parentless objects count, so the two children of a coin copy add nothing, and cross
    // cars standing under HorizontalRoad are left out. The suffix is 7 characters long:
    // "Coin(Clone)" has 11, so the first 4 are kept and counted under "Coin".
    for (Object* o : engine.AllObjects())
      if (!o->Parent() && o->name.ends_with("(Clone)")) ++out[o->name.substr(0, o->name.size() - 7)];
    return out;
  }
  int ContentCount() const {
    int n = 0;
    for (auto& [name, count] : Content()) n += count;
    return n;
  }
  // World z of the same copies that Content counts, one entry for each copy, so that a test can
  // tell which section they landed on.
  std::vector<float> ContentZ() const {
    std::vector<float> zs;
    for (Object* o : engine.AllObjects())
      if (!o->Parent() && o->name.ends_with("(Clone)")) zs.push_back(o->transform.Position().z);
    return zs;
  }

  RoadTemplates templates;
  RoadSetParts parts;
  Object* player = nullptr;
  Object* stranger = nullptr;
};

TEST_F(RoadSetTest, EachSetHoldsTwoSectionsOfNineSegmentsWithLanePoints) {
  struct Case {
    int lanes;
    const char* name;
    // The number of spawn points in each segment. Only the first of them are compared with
    // firstGroupX, one per lane; of the five points on three lanes, the last two are only counted.
    size_t points;
    std::vector<float> firstGroupX;
  };
  const Case cases[] = {
      {2, "RoadSet2Lane", 4, {-5, 5}},
      {3, "RoadSet3Lane", 5, {-10, 0, 10}},
      {4, "RoadSet4Lane", 8, {-13, -4, 5, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoadTemplates t = BuildTrafficTemplates(engine);
    RoadSetParts p = BuildRoadSet(engine, c.lanes, t);
    EXPECT_EQ(p.roadSet->name, c.name);
    EXPECT_FALSE(p.roadSet->ActiveSelf());
    ASSERT_EQ(p.roadSet->Child(0), p.section1);
    EXPECT_EQ(p.section1->tag, "RoadSet1");
    EXPECT_EQ(p.section2->tag, "RoadSet2");
    EXPECT_FLOAT_EQ(p.section2->transform.Position().z - p.section1->transform.Position().z, 1000);
    for (Object* section : {p.section1, p.section2}) {
      // The first child of a section is not a segment, so segments are children 1 to 9 and the
      // loop below starts at 1.
      EXPECT_EQ(section->Child(0)->GetComponent<SpawnObjects>(), nullptr);
      // Starting below zero lets the first segment stand at z 0 and still pass the check for
      // rising z.
      float lastZ = -1;
      for (int i = 1; i <= 9; ++i) {
        auto* s = section->Child(i)->GetComponent<SpawnObjects>();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->SpawnPoints.size(), c.points);
        for (size_t k = 0; k < c.firstGroupX.size(); ++k)
          EXPECT_FLOAT_EQ(s->SpawnPoints[k]->transform.Position().x, c.firstGroupX[k]);
        float z = section->Child(i)->transform.LocalPosition().z;
        EXPECT_GT(z, lastZ);
        // A segment takes up 100 of its section's 1000, so the last may start at 900: 900 + 100 is
        // under 1000.01. One starting at 901 would reach into the next section and fail. The extra
        // 0.01 leaves room for float rounding.
        EXPECT_LT(z + 100, 1000.01f);
        lastZ = z;
        EXPECT_EQ(s->Cars.size(), 27u);
      }
      // Both triggers answer to their grandparent; recycling comes first on the road.
      Object* recycle = Trigger(section, "RoadGenerator");
      Object* fill = Trigger(section, "CarsGenerator");
      ASSERT_TRUE(recycle && fill);
      EXPECT_EQ(TriggerSection(*recycle), section);
      EXPECT_EQ(TriggerSection(*fill), section);
      // The fill of one section places copies on the other. Were it met before the recycling, that
      // other section would not have been moved ahead yet.
      EXPECT_LT(recycle->transform.LocalPosition().z, fill->transform.LocalPosition().z);
    }
    EXPECT_NE(p.section1->Child(0)->Child(0)->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_NE(p.grassRoads1->GetComponent<MeshRenderer>(), nullptr);
    for (Object* prop : p.grassRoads1->Child(3)->Children()) EXPECT_NE(prop->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(p.grassRoads1->Parent(), p.section1);
    EXPECT_EQ(p.grassRoads2->Parent(), p.section2);
    for (Object* grass : {p.grassRoads1, p.grassRoads2}) {
      ASSERT_EQ(grass->ChildCount(), 4);
      // All four looks start hidden, so a test that needs props has to activate a look first.
      for (Object* look : grass->Children()) EXPECT_FALSE(look->ActiveSelf());
    }
  }
}

// The new z is that of the section entered plus 1000, wherever the other one stood: 500 gives
// 1500, and entering the second section at 1500 then sends the first to 2500. The uneven x and y
// values are there to show up any change to them.
TEST_F(RoadSetTest, RecyclingPutsTheOtherSectionExactlyOneSectionAheadAndOnlyMovesZ) {
  Build(2);
  parts.section1->transform.SetPosition({3, 2, 500});
  parts.section2->transform.SetPosition({7, 1, -40});
  Enter(Trigger(parts.section1, "RoadGenerator"), player);
  EXPECT_EQ(parts.section2->transform.Position(), (Vec3{7, 1, 1500}));
  EXPECT_EQ(parts.section1->transform.Position(), (Vec3{3, 2, 500}));
  Enter(Trigger(parts.section2, "RoadGenerator"), player);
  EXPECT_EQ(parts.section1->transform.Position(), (Vec3{3, 2, 2500}));
}

TEST_F(RoadSetTest, OnlyThePlayerWorksTheTriggers) {
  Build(2);
  Object* fill = Trigger(parts.section1, "CarsGenerator");
  Enter(Trigger(parts.section1, "RoadGenerator"), stranger);
  Enter(fill, stranger);
  // A z of 7 serves as a mark. Had the stranger set off the recycling, it would have been
  // overwritten with the first section's z plus 1000.
  parts.section2->transform.SetPosition({0, 0, 7});
  Enter(Trigger(parts.section1, "RoadGenerator"), stranger);
  EXPECT_EQ(parts.section2->transform.Position(), (Vec3{0, 0, 7}));
  EXPECT_EQ(fill->GetComponent<CarsGenerator>()->count, 0);
  EXPECT_EQ(ContentCount(), 0);
}

// Plays the two triggers in the order the player meets them. The copies have no parent, so moving
// a section does not carry them along; the section ahead has to be in place before it is filled.
TEST_F(RoadSetTest, AFillGivesEverySegmentAPatternPlusCoinsNitroDiamondAndFuelByCount) {
  Build(2);
  GlobalVariables::level = 3;
  Object* fill = Trigger(parts.section1, "CarsGenerator");
  Enter(Trigger(parts.section1, "RoadGenerator"), player);
  Enter(fill, player);
  EXPECT_EQ(fill->GetComponent<CarsGenerator>()->count, 1);
  std::map<std::string, int> c = Content();
  EXPECT_EQ(c["Coin"], 5);
  EXPECT_EQ(c["NitroPickup"], 1);
  EXPECT_EQ(c["Diamond"], 1);
  // Looking up a missing name gives 0 and adds an entry to this local map only. ContentCount
  // builds a new map, so the total below is not affected.
  EXPECT_EQ(c["HealthPickup"], 0);
  // The nine segments' patterns give 18 copies, and the extras give 5 coins + 1 nitro + 1 diamond
  // = 7, which makes 25. A copy of any other kind would break the total.
  EXPECT_EQ(ContentCount(), 18 + 7);
  // All of it on the section ahead.
  for (float z : ContentZ()) {
    EXPECT_GE(z, 1000);
    EXPECT_LT(z, 2000);
  }
  // The second entry raises the trigger's count to 2, and at level 3 that is the count that brings
  // the fuel can.
  Enter(fill, player);
  EXPECT_EQ(Content()["HealthPickup"], 1);
}

// HealthRuleHolds gets level and count as arguments, so no road is needed. The cases sit on both
// sides of the level steps: count 1 holds at level 6 but not at 16, and level 5 needs the fourth
// entry where the third is not enough.
TEST_F(RoadSetTest, TheFuelCanRuleDependsOnLevelAndEntryCount) {
  struct Case {
    int level;
    int count;
    bool health;
  };
  const Case cases[] = {{1, 1, false}, {1, 2, true}, {5, 3, false}, {5, 4, true}, {6, 1, true},
                        {10, 1, true}, {15, 3, true}, {16, 1, false}, {16, 2, true}, {71, 7, false}};
  for (const Case& c : cases) EXPECT_EQ(HealthRuleHolds(c.level, c.count), c.health) << c.level << "/" << c.count;
}

TEST_F(RoadSetTest, TheRunStartFillsTheOddSegmentsOfTheFirstSection) {
  Build(4);
  GlobalVariables::roadSetSelected = 3;
  GlobalVariables::level = 30;
  SpawnRunStartSegments(*parts.roadSet);
  EXPECT_EQ(ContentCount(), 10);
  for (float z : ContentZ()) {
    // The cast drops the fraction, so a copy at z 345 gives 3, the stretch from 300 up to 400 when
    // counting from 0. An odd result means that the even stretches were left empty.
    int segment = static_cast<int>(z / 100);
    EXPECT_EQ(segment % 2, 1) << z;
  }
}

TEST_F(RoadSetTest, TemplatesCarryTheNamesTagsAndMoversTheRoadExpects) {
  RoadTemplates t = BuildTrafficTemplates(engine);
  ASSERT_EQ(t.Cars.size(), 27u);
  ASSERT_EQ(t.Obstacles.size(), 9u);
  ASSERT_EQ(t.BusTruckDestructable.size(), 8u);
  const std::vector<std::vector<std::string>> bands = {
      {"CompactGrey", "CompactOrange", "CompactRed", "CompactViolet"},
      {"HatchBackBlue", "HatchBackGren", "HatchBackRed"},
      {"JeepBlue", "JeepGreen", "JeepGrey", "JeepRed"},
  };
  // Runs on through the bands instead of starting again at each one, so the 4 + 3 + 4 names are
  // compared with Cars[0] to Cars[10]. Their order matters because the list is read by index.
  size_t i = 0;
  for (auto& band : bands)
    for (auto& name : band) EXPECT_EQ(t.Cars[i++]->name, name);
  EXPECT_EQ(t.Cars[15]->name, "Police");
  EXPECT_EQ(t.Cars[16]->name, "Taxi");
  EXPECT_EQ(t.Cars[17]->name, "Limousine");
  EXPECT_EQ(t.Cars[18]->name, "Collector");
  for (int f = 19; f <= 21; ++f) EXPECT_EQ(t.Cars[f]->name.rfind("Formula", 0), 0u);
  for (size_t k = 0; k < t.Cars.size(); ++k) {
    Object* car = t.Cars[k];
    SCOPED_TRACE(car->name);
    // Checks both directions: a vehicle named Tank from index 22 on must carry the tag, and no
    // other entry may. Below 22 the tag must be MainCar.
    EXPECT_EQ(car->CompareTag("Tank"), k >= 22 && car->name.rfind("Tank", 0) == 0);
    if (k < 22) {
      EXPECT_EQ(car->tag, "MainCar");
    }
  }
  EXPECT_EQ(t.Cars[25]->tag, "Tank");
  EXPECT_EQ(t.Obstacles[0]->name, "Cone");

  std::vector<Object*> vehicles = t.Cars;
  vehicles.insert(vehicles.end(), t.BusTruckDestructable.begin(), t.BusTruckDestructable.end());
  // Holds for cars and destructible trucks alike. Each needs one of the two movers, with a speed
  // above zero but below that of the slowest player car, so that even that car catches up with all
  // traffic. MainCar vehicles have trigger colliders, while Truck and Tank ones have solid
  // colliders.
  for (Object* v : vehicles) {
    SCOPED_TRACE(v->name);
    auto* car = v->GetComponent<AICarMove>();
    auto* truck = v->GetComponent<AITruckMove>();
    ASSERT_TRUE(car || truck);
    float speed = car ? car->moveSpeed : truck->moveSpeed;
    EXPECT_GT(speed, 0);
    EXPECT_LT(speed, kSlowestPlayerSpeed);
    ASSERT_NE(v->GetComponent<RigidBody>(), nullptr);
    EXPECT_TRUE(v->GetComponent<RigidBody>()->IsKinematic());
    ASSERT_NE(v->GetComponent<Collider>(), nullptr);
    if (v->CompareTag("MainCar")) {
      EXPECT_GE(v->ChildCount(), 1);
      EXPECT_TRUE(v->GetComponent<Collider>()->IsTrigger());
    }
    if (v->CompareTag("Truck")) {
      EXPECT_GE(v->ChildCount(), 2);
      EXPECT_NE(truck, nullptr);
    }
    if (v->CompareTag("Truck") || v->CompareTag("Tank")) {
      EXPECT_FALSE(v->GetComponent<Collider>()->IsTrigger());
    }
  }
  for (Object* o : t.Obstacles) EXPECT_EQ(o->tag, "Obstacle");
  EXPECT_EQ(t.HealthPickup->tag, "HealthPickup");
  EXPECT_EQ(t.NitroPickup->tag, "NitroBoost");
  EXPECT_EQ(t.Diamond->tag, "Diamond");
  EXPECT_EQ(t.DiamondBig->tag, "DiamondBig");
  // Every template finds its model in the catalogue.
  std::vector<Object*> all = vehicles;
  all.insert(all.end(), t.Obstacles.begin(), t.Obstacles.end());
  for (Object* p : {t.HealthPickup, t.NitroPickup, t.Coin, t.Diamond, t.DiamondBig}) all.push_back(p);
  for (Object* o : all) {
    EXPECT_NE(o->GetComponentInChildren<MeshRenderer>(true), nullptr) << o->name;
    if (Object* trailer = o->Find("Trailer")) {
      EXPECT_NE(trailer->GetComponent<MeshRenderer>(), nullptr) << o->name;
    }
  }
  // The template itself only holds the coins. Tag and collider sit on its child, so what a
  // collision meets is that child and not the holder.
  ASSERT_EQ(t.Coin->ChildCount(), 2);
  EXPECT_EQ(t.Coin->Child(0)->tag, "Coin");
  EXPECT_NE(t.Coin->Child(0)->GetComponent<Collider>(), nullptr);
  // Pickups spin their model only: the body and the collider never turn.
  for (Object* p : {t.HealthPickup, t.NitroPickup, t.Coin, t.Diamond, t.DiamondBig}) {
    auto* spin = p->GetComponentInChildren<Rotator>(true);
    ASSERT_NE(spin, nullptr) << p->name;
    EXPECT_NE(&spin->GetObject(), p);
    EXPECT_EQ(spin->GetObject().GetComponent<Collider>(), nullptr);
  }
  // The search by Rotator also finds types derived from it, so the cast is needed to tell that the
  // big diamond has a Rotator2.
  EXPECT_NE(dynamic_cast<Rotator2*>(t.DiamondBig->GetComponentInChildren<Rotator>(true)), nullptr);
}

TEST_F(RoadSetTest, ThePoolHandsOutFreeCopiesAndGrowsOnlyWhenAllowed) {
  Object* pooled = engine.CreateTemplate("Piece");
  pooled->transform.SetLocalPosition({1, 2, 3});
  Object* holder = engine.CreateObject("Pool");
  auto* pool = holder->AddComponent<RoadPooler>();
  pool->pooledObject = pooled;
  pool->pooledAmount = 3;
  // The pool becomes the current one as soon as it is added, before a frame has run. The copies
  // come later, so pooledObject and pooledAmount can still be set after AddComponent.
  EXPECT_EQ(RoadPooler::current.Get(), pool);
  RunGameSeconds(0.1f);
  ASSERT_EQ(pool->pooledObjects.size(), 3u);
  for (auto& copy : pool->pooledObjects) {
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->transform.Position(), (Vec3{1, 2, 3}));
  }
  EXPECT_EQ(pool->GetPooledObject(), pool->pooledObjects[0].Get());
  // A copy is free while it is inactive. With all three active the next request finds none and has
  // to make a fourth.
  for (auto& copy : pool->pooledObjects) copy->SetActive(true);
  Object* grown = pool->GetPooledObject();
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(grown->ActiveSelf());
  EXPECT_EQ(pool->pooledObjects.size(), 4u);
  // The grown copy is active too, so all four are in use and a pool that may not grow has only
  // null to give. Callers have to expect that.
  pool->willGrow = false;
  EXPECT_EQ(pool->GetPooledObject(), nullptr);

  // A second pool with an amount of 0 makes no copies in advance, yet it still replaces the first
  // as the current pool.
  Object* empty = engine.CreateObject("EmptyPool");
  auto* none = empty->AddComponent<RoadPooler>();
  none->pooledObject = pooled;
  none->pooledAmount = 0;
  RunGameSeconds(0.1f);
  EXPECT_TRUE(none->pooledObjects.empty());
  EXPECT_EQ(RoadPooler::current.Get(), none);
}

}  // namespace
}  // namespace brontor::test

namespace brontor::test {
namespace {

// RoadSetTest with the world templates added, for the junction, the vehicle group and the props.
// Build is not virtual: this one hides the base version, and tests of this class call it by its
// own type. It makes no stranger, so that pointer stays null here.
class RoadFeaturesTest : public RoadSetTest {
 protected:
  void Build(int lanes) {
    GlobalVariables::roadSetSelected = lanes - 1;
    templates = BuildTrafficTemplates(engine);
    // Has to run before BuildRoadSet, which is given these templates to build the set from.
    AddWorldTemplates(engine, templates);
    parts = BuildRoadSet(engine, lanes, templates);
    parts.roadSet->SetActive(true);
    player = engine.CreateObject("PlayerCar");
    player->tag = "Player";
    player->AddComponent<BoxCollider>(Vec3{3, 2, 6}, Vec3{}, true);
  }
  Object* Features(Object* section) { return section->Find("Features"); }
};

TEST_F(RoadFeaturesTest, TheFirstSectionHasAJunctionWhoseTrafficComesAndGoesWithThePlayer) {
  Build(4);
  Object* features = Features(parts.section1);
  ASSERT_NE(features, nullptr);
  Object* road = features->Find("HorizontalRoad");
  Object* spawn = features->Find("SpawnCars");
  Object* clear = features->Find("DestroyCarsHorizontal");
  ASSERT_TRUE(road && spawn && clear);
  auto* cars = spawn->GetComponent<SpawnCars>();
  ASSERT_NE(cars, nullptr);
  EXPECT_NE(spawn->GetComponent<DisableTriggerObject>(), nullptr);
  EXPECT_EQ(cars->HorizontalRoad.Get(), road);
  EXPECT_GE(cars->CarsLeft.size(), 18u);
  EXPECT_GE(cars->CarsRight.size(), 18u);
  EXPECT_EQ(clear->GetComponent<DestroyCarsHorizontal>()->HorizontalRoad.Get(), road);
  // The player meets the spawn trigger, then the crossing, then the clearing trigger. The cars are
  // thus there before the player arrives and are only removed once the crossing lies behind.
  EXPECT_LT(spawn->transform.Position().z, road->transform.Position().z);
  EXPECT_GT(clear->transform.Position().z, road->transform.Position().z);
  Enter(spawn, player);
  ASSERT_EQ(road->ChildCount(), 25 + 4) << "the cars and the four traffic lights";
  int crossing = 0;
  for (Object* c : road->Children()) {
    if (!c->CompareTag("MainCar")) continue;
    ++crossing;
    // Both lists drive along the crossing, one each way.
    Vec3 way = c->GetComponent<AICarMove>() ? c->transform.Forward() : c->transform.Right();
    // A direction has length 1, so an x of 1 or -1 leaves nothing for y and z: the car points
    // straight across the road.
    EXPECT_NEAR(std::fabs(way.x), 1, 1e-4f) << c->name;
  }
  EXPECT_EQ(crossing, 25);
  Enter(clear, player);
  // The cars leave the road's children only once a frame has run. The four lights have to survive
  // it, because the junction keeps them.
  RunGameSeconds(0.1f);
  EXPECT_EQ(road->ChildCount(), 4);
  EXPECT_EQ(Features(parts.section2)->Find("HorizontalRoad"), nullptr) << "only the first section has one";
}

// Cross traffic drives along the crossing at its own template's speed, half of it each way, and
// neither towards nor away from the player.
TEST_F(RoadFeaturesTest, CrossTrafficDrivesAcrossAtItsOwnSpeed) {
  Build(2);
  Object* features = Features(parts.section1);
  Object* road = features->Find("HorizontalRoad");
  Enter(features->Find("SpawnCars"), player);
  std::map<std::string, float> speeds;
  // Keyed by the name a copy carries, so that each car can be compared with the tuning of its own
  // template.
  for (const VehicleTuning& t : CarsTuning()) speeds[std::string(t.name) + "(Clone)"] = t.moveSpeed;
  std::vector<std::pair<Object*, Vec3>> cars;
  for (Object* c : road->Children())
    if (c->CompareTag("MainCar")) cars.emplace_back(c, c->transform.Position());
  ASSERT_EQ(cars.size(), 25u);
  const float dt = engine.time.fixedDeltaTime;
  // At scale 1 a frame of exactly one fixed step moves each car by its speed times dt. With a
  // speed of 20 and a step of 0.02, that would be 0.4.
  engine.time.timeScale = 1;
  engine.RunFrame(dt);
  int leftward = 0, rightward = 0;
  for (auto [car, before] : cars) {
    SCOPED_TRACE(car->name);
    ASSERT_TRUE(speeds.contains(car->name));
    const Vec3 moved = car->transform.Position() - before;
    // The mover tells the direction: copies with AICarMove go towards -x, those with AITruckMove
    // towards +x.
    const float side = car->GetComponent<AICarMove>() ? -1.0f : 1.0f;
    (side < 0 ? leftward : rightward)++;
    EXPECT_NEAR(moved.x, side * speeds[car->name] * dt, 1e-3f);
    EXPECT_NEAR(moved.z, 0, 1e-4f);
  }
  EXPECT_GT(leftward, 0);
  EXPECT_GT(rightward, 0);
}

TEST_F(RoadFeaturesTest, TheSecondSectionsGroupLeavesALaneOpenInEveryRow) {
  for (int lanes : {2, 3, 4}) {
    SCOPED_TRACE(lanes);
    Build(lanes);
    Object* trigger = Features(parts.section2)->Find("SpawnBusTruck");
    ASSERT_NE(trigger, nullptr);
    auto* group = trigger->GetComponent<SpawnBusTruck>();
    ASSERT_EQ(group->SpawnPoints.size(), lanes == 4 ? 8u : 4u);
    for (Object* v : group->BusTrucks) EXPECT_EQ(v->tag, "Truck");
    // Groups the points by z, keeping the different x values of each row. On two lanes a row may
    // hold 1, on three at most 2; on four lanes 4 points count as 4 / 2 = 2 vehicles. The z is the
    // map key, so points of one row must share exactly the same value.
    std::map<float, std::set<float>> rows;
    for (auto& p : group->SpawnPoints) {
      Vec3 at = p->transform.Position();
      EXPECT_GT(at.z, trigger->transform.Position().z + 100) << "ahead of the trigger, out of sight";
      rows[at.z].insert(at.x);
    }
    // With eight points a row's four lanes get one vehicle per pair of points, so two.
    for (auto& [z, xs] : rows) EXPECT_LT(lanes == 4 ? xs.size() / 2 : xs.size(), static_cast<size_t>(lanes)) << z;
    EXPECT_EQ(Features(parts.section1)->Find("SpawnBusTruck"), nullptr);
  }
}

// Props stand under the section; knocking one over takes the prop and nothing above it.
TEST_F(RoadFeaturesTest, AKnockedPropOrCrossCarGoesAloneAndTheSectionStays) {
  Build(2);
  Object* look = parts.grassRoads1->Child(0);
  // The look has to be active when the frame runs, or CreateProps would not have placed its props
  // yet.
  look->SetActive(true);
  RunGameSeconds(0.1f);
  ASSERT_EQ(look->GetComponent<CreateProps>()->Props.size(), SeasonPropTable()[0].props.size());
  Object* knockable = nullptr;
  for (Object* p : look->Children())
    if (p->CompareTag("Car")) knockable = p;
  ASSERT_NE(knockable, nullptr);
  ASSERT_NE(knockable->GetComponent<RigidBody>(), nullptr);
  // The prop has the look, the section and the road set above it. PlacedCopyOf must stop at the
  // prop, since whatever it returns is taken as the thing to remove.
  EXPECT_EQ(&PlacedCopyOf(*knockable), knockable);
  // A Ref turns false once its object is destroyed, so these can be checked afterwards where a
  // plain pointer would dangle.
  Ref<Object> prop = knockable, section = parts.section1, set = parts.roadSet;
  Object* truck = engine.CreateObject("Truck");
  auto* mover = truck->AddComponent<AITruckMove>();
  mover->explosionForce = 100;
  mover->multiplier = 2;
  mover->OnTriggerEnter(*knockable->GetComponent<Collider>());
  // A faster car running into a cross car that stands under the junction, under the section.
  Enter(Features(parts.section1)->Find("SpawnCars"), player);
  Object* cross = nullptr;
  for (Object* c : Features(parts.section1)->Find("HorizontalRoad")->Children())
    if (c->GetComponent<AICarMove>()) cross = c;
  ASSERT_NE(cross, nullptr);
  Ref<Object> crossRef = cross;
  Object* fast = engine.CreateObject("Fast");
  fast->tag = "MainCar";
  fast->AddComponent<BoxCollider>(Vec3{3, 2, 6}, Vec3{}, true);
  auto* fastMove = fast->AddComponent<AICarMove>();
  fastMove->moveSpeed = 99;
  fastMove->OnTriggerEnter(*cross->GetComponent<Collider>());
  // Twelve frames of 0.25, enough for removals that come some time after the hit.
  RunGameSeconds(3);
  EXPECT_FALSE(prop);
  EXPECT_FALSE(crossRef);
  EXPECT_TRUE(section);
  EXPECT_TRUE(set);
  EXPECT_TRUE(parts.section1->Find("Road"));
}

TEST_F(RoadFeaturesTest, EverySeasonLinesItsRoadsideWithMirroredProps) {
  Build(3);
  for (Object* grass : {parts.grassRoads1, parts.grassRoads2}) {
    ASSERT_EQ(grass->ChildCount(), 4);
    for (int look = 0; look < 4; ++look) grass->Child(look)->SetActive(true);
  }
  RunGameSeconds(0.1f);
  for (Object* grass : {parts.grassRoads1, parts.grassRoads2})
    for (Object* look : grass->Children()) {
      SCOPED_TRACE(look->name);
      int props = 0;
      // The comparison adds 1 for a name that starts with "Prop" and 0 for any other child.
      for (Object* p : look->Children()) props += p->name.rfind("Prop", 0) == 0;
      EXPECT_EQ(props, 54);
      EXPECT_FLOAT_EQ(look->transform.Position().x, 0);
    }
  // The two sections' rows are set apart so their last and first rows never meet.
  float first = parts.grassRoads1->Child(0)->transform.LocalPosition().z;
  float second = parts.grassRoads2->Child(0)->transform.LocalPosition().z;
  // The remainder is 0 when the offsets differ by a whole number of 75 steps: 150 would fail,
  // while 160 leaves 10 and passes.
  EXPECT_NE(std::fmod(second - first, 75.0f), 0.0f);
}

}  // namespace
}  // namespace brontor::test
