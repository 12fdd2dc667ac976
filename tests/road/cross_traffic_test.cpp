/*
 * Checks the crossing's car spawner, the component that switches it off and the truck-group
 * spawner by what stands on the road after trigger entries. Enter calls the trigger's components
 * directly, so no collision has to be simulated. Cars are read back as children of the road and
 * told apart by name, while the trucks have no parent and are found with Placed. Tests let some
 * game time pass after destroying objects, before they count again.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "game/road/ai_car_move_right.h"
#include "game/road/destroy_after_minute.h"
#include "game/road/disable_trigger_object.h"
#include "game/road/spawn_bus_truck.h"
#include "game/road/spawn_cars.h"
#include "platform/physics/collider.h"
#include "tests/road/road_fixture.h"

namespace brontor::test {
namespace {

// The crossing's cross traffic and the truck groups, with stand-in templates named after their
// list and index ("L3" from CarsLeft, "R17" from CarsRight, "B0" from BusTrucks).
class CrossTrafficTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    player = engine.CreateObject("Player");
    player->tag = "Player";
    player->AddComponent<BoxCollider>(Vec3{3, 2, 6}, Vec3{}, true);
    stranger = engine.CreateObject("Stranger");
    // Carries the same tag as the car templates, so a spawner that reacted to just any car would
    // be caught.
    stranger->tag = "MainCar";
    stranger->AddComponent<BoxCollider>(Vec3{3, 2, 6}, Vec3{}, true);
  }
  void TearDown() override {
    // The sink set by CaptureLog captures this fixture, so it must be gone before the fixture is.
    Log::SetSink(nullptr);
    RoadFixture::TearDown();
  }
  std::vector<Object*> Templates(const std::string& prefix, int n, bool right = false) {
    std::vector<Object*> out;
    for (int i = 0; i < n; ++i) {
      Object* t = engine.CreateTemplate(prefix + std::to_string(i));
      t->tag = "MainCar";
      if (right) t->AddComponent<AICarMoveRight>()->moveSpeed = 20;
      out.push_back(t);
    }
    return out;
  }
  // A crossing whose road stands turned and away from the origin, so local and world differ.
  SpawnCars* Crossing(int left = 22, int right = 22) {
    // Replaces the road member, so OnRoad sees only the newest crossing. A test that calls this in
    // a loop therefore starts each pass with an empty road.
    road = engine.CreateObject("HorizontalRoad");
    road->transform.SetPosition({3, 0, 500});
    road->transform.SetLocalEulerAngles({0, 90, 0});
    Object* trigger = engine.CreateObject("CrossingTrigger");
    auto* s = trigger->AddComponent<SpawnCars>();
    s->HorizontalRoad = road;
    s->CarsLeft = Templates("L", left);
    s->CarsRight = Templates("R", right, true);
    return s;
  }
  Collider& Of(Object* o) { return *o->GetComponent<Collider>(); }
  void Enter(Object* trigger, Object* who) {
    // Enabled is asked at each component's turn, so one that is switched off earlier in the same
    // entry is passed over.
    for (auto& c : trigger->Components())
      if (c->Enabled()) c->OnTriggerEnter(Of(who));
  }
  std::vector<Object*> OnRoad() const { return road->Children(); }
  static Vec3 Local(Object* o) { return o->transform.LocalPosition(); }
  // Skips the list letter, and stoi stops at the first character that is not a digit: "R17(Clone)"
  // gives 17.
  static int IndexOf(const Object& copy) { return std::stoi(copy.name.substr(1)); }
  std::vector<std::string> CaptureLog() {
    lines.clear();
    // Collects messages of every level in lines until TearDown; tests read the member after the
    // entries.
    Log::SetSink([this](Log::Level, std::string_view l) { lines.emplace_back(l); });
    return lines;
  }

  Object* player = nullptr;
  Object* stranger = nullptr;
  Object* road = nullptr;
  std::vector<std::string> lines;
};

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

TEST_F(CrossTrafficTest, AnEntryPlacesTheRowTwoQueuesInOtherRowsAndTheBackgroundCars) {
  SpawnCars* s = Crossing();
  const float rowX[] = {-7, 3, 13, 23, 33};
  for (int entry = 0; entry < 12; ++entry) {
    for (Object* o : road->Children()) engine.Destroy(o);
    RunGameSeconds(0.1f);
    Enter(&s->GetObject(), player);
    std::vector<Object*> cars = OnRoad();
    // 5 cars in the row, 8 and 4 in the two queues, and 4 + 4 in the background.
    ASSERT_EQ(cars.size(), 25u);
    std::map<float, std::vector<Object*>> byZ;
    for (Object* c : cars) {
      EXPECT_LT(IndexOf(*c), SpawnCars::kDrawnTemplates) << c->name;
      EXPECT_EQ(c->Parent(), road);
      EXPECT_TRUE(Near(Local(c).y, 0.5f));
      // Rounding makes z usable as an exact map key, so that -41.9998 is still found under -42.
      byZ[std::round(Local(c).z)].push_back(c);
    }
    // The row at -42, every car from the first list.
    ASSERT_EQ(byZ[-42].size(), 5u);
    for (Object* c : byZ[-42]) EXPECT_EQ(c->name[0], 'L');
    // The first queue: eight cars at -37 ... -2 in one row's column, each -2 to +1 off it.
    auto queueRow = [&](const std::vector<float>& zs) {
      // Finds the one row that all the cars at these z values belong to, or -1. Rows are 10 apart
      // and a car is off by whole steps from -2 to +1, so an x fits one row at most: 11 is 8 from
      // row 1 but -2 from row 2 at 13. More than one entry in the set means the queue strays
      // between columns.
      std::set<int> rows;
      for (float z : zs) {
        EXPECT_EQ(byZ[z].size(), 1u) << z;
        if (byZ[z].empty()) return -1;
        float x = Local(byZ[z][0]).x;
        for (int r = 0; r < 5; ++r) {
          float d = x - rowX[r];
          if (d >= -2.001f && d <= 1.001f && Near(d, std::round(d))) rows.insert(r);
        }
      }
      EXPECT_EQ(rows.size(), 1u);
      return rows.empty() ? -1 : *rows.begin();
    };
    int a = queueRow({-37, -32, -27, -22, -17, -12, -7, -2});
    int b = queueRow({-34, -26, -18, -10});
    EXPECT_NE(a, b);
    // The background: four from the first list at z -16, four from the second at +16.
    std::vector<float> left, right;
    for (Object* c : byZ[-16]) {
      left.push_back(Local(c).x);
      EXPECT_EQ(c->name[0], 'L');
    }
    for (Object* c : byZ[16]) {
      right.push_back(Local(c).x);
      EXPECT_EQ(c->name[0], 'R');
    }
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    EXPECT_EQ(left, (std::vector<float>{-80, -50, 50, 80}));
    EXPECT_EQ(right, (std::vector<float>{-70, -40, 40, 80}));
  }
}

TEST_F(CrossTrafficTest, CarsStandInTheCrossingRoadsOwnSpaceTurnedWithIt) {
  SpawnCars* s = Crossing();
  Enter(&s->GetObject(), player);
  for (Object* c : OnRoad()) {
    // With the road turned by 90 degrees and moved to z 500, a car placed by world coordinates
    // instead of the road's own would miss this point.
    Vec3 world = road->transform.TransformPoint(Local(c));
    EXPECT_LT(Distance(c->transform.Position(), world), 1e-3f);
    EXPECT_LT(Distance(c->transform.Right(), road->transform.Right()), 1e-4f);
  }
}

TEST_F(CrossTrafficTest, OnlyThePlayerSpawnsAndEveryEntryOfItSpawnsAgain) {
  SpawnCars* s = Crossing();
  Enter(&s->GetObject(), stranger);
  EXPECT_TRUE(OnRoad().empty());
  Enter(&s->GetObject(), player);
  RunGameSeconds(0.1f);
  Enter(&s->GetObject(), player);
  // Two batches of 25, as the first is still standing.
  EXPECT_EQ(OnRoad().size(), 50u);
}

// Whichever of the two hears the entry first, the entry spawns one batch, and switched off the
// spawner still answers the player's later entries.
TEST_F(CrossTrafficTest, TheSwitchOffNeverCostsTheCrossingItsTraffic) {
  for (bool switchFirst : {false, true}) {
    SCOPED_TRACE(switchFirst);
    SpawnCars* s = Crossing();
    Object* trigger = &s->GetObject();
    if (switchFirst) {
      // Rebuild the trigger with the switch ahead of the spawner in its component list.
      Object* other = engine.CreateObject("CrossingTrigger2");
      other->AddComponent<DisableTriggerObject>();
      auto* moved = other->AddComponent<SpawnCars>();
      moved->HorizontalRoad = s->HorizontalRoad;
      moved->CarsLeft = s->CarsLeft;
      moved->CarsRight = s->CarsRight;
      trigger = other;
      s = moved;
    } else {
      trigger->AddComponent<DisableTriggerObject>();
    }
    Enter(trigger, stranger);
    EXPECT_TRUE(s->Enabled());
    Enter(trigger, player);
    EXPECT_FALSE(s->Enabled());
    EXPECT_EQ(OnRoad().size(), 25u);
    RunGameSeconds(0.1f);
    // The spawner is disabled by now and Enter passes over disabled components, so the second
    // batch shows that the player's entry reaches it by another way than this loop.
    Enter(trigger, player);
    EXPECT_EQ(OnRoad().size(), 50u);
  }
}

TEST_F(CrossTrafficTest, ShortTemplateAndRowListsSkipWhatCannotBePlacedAndSayItOnce) {
  SpawnCars* s = Crossing(3, 0);
  // Leaves three templates in the first list, none in the second and two row positions, so part of
  // each batch has no template or place. Five entries must still log a single line.
  s->spawnPositions1.resize(2);
  CaptureLog();
  for (int i = 0; i < 5; ++i) {
    Enter(&s->GetObject(), player);
    RunGameSeconds(0.1f);
  }
  for (Object* c : OnRoad()) EXPECT_LT(IndexOf(*c), 3) << c->name;
  EXPECT_FALSE(OnRoad().empty());
  EXPECT_LT(OnRoad().size(), 5u * 25u);
  EXPECT_EQ(lines.size(), 1u);
}

// Nothing the spawners place stays for good: cars that drive across go once the player is past,
// and every copy leaves a minute after it appeared at the latest.
TEST_F(CrossTrafficTest, EverythingPlacedLeavesBehindThePlayerOrAfterAMinute) {
  SpawnCars* s = Crossing();
  player->transform.SetPosition({0, 0, 400});
  Enter(&s->GetObject(), player);
  RunGameSeconds(0.5f);
  // A Ref tests false once its object is destroyed, so the cars can be asked about after they are
  // gone; plain pointers would dangle.
  std::vector<Ref<Object>> right, left;
  for (Object* c : OnRoad()) (c->name[0] == 'R' ? right : left).push_back(c);
  ASSERT_FALSE(right.empty());
  ASSERT_FALSE(left.empty());
  for (auto& c : left) EXPECT_NE(c->GetComponent<DestroyAfterMinute>(), nullptr);
  player->transform.SetPosition({0, 0, 800});
  RunGameSeconds(0.5f);
  for (auto& c : right) EXPECT_FALSE(c) << "a car driving across went when the player was 50 past it";
  // With the two half seconds before it, this makes 61 seconds since the cars appeared, just past
  // the minute.
  RunGameSeconds(60);
  for (auto& c : left) EXPECT_FALSE(c);
  EXPECT_TRUE(OnRoad().empty());
}

class BusTruckTest : public CrossTrafficTest {
 protected:
  SpawnBusTruck* Group(int points, int templates = 3) {
    Object* trigger = engine.CreateObject("GroupTrigger");
    auto* g = trigger->AddComponent<SpawnBusTruck>();
    for (int i = 0; i < points; ++i) {
      Object* p = engine.CreateObject("Point" + std::to_string(i));
      // Points are 100 apart in z, which lets PlacedPoints work back from a vehicle's position to
      // its point: z 300 is point 3.
      p->transform.SetPosition({static_cast<float>(i), 0.7f, 100.0f * static_cast<float>(i)});
      p->transform.SetLocalEulerAngles({0, 30, 0});
      g->SpawnPoints.push_back(p);
    }
    for (int i = 0; i < templates; ++i) {
      Object* t = engine.CreateTemplate("B" + std::to_string(i));
      t->tag = "Truck";
      // Points are turned by 30 degrees and templates by 45, so the identity rotation that
      // PlacedPoints expects shows that a vehicle takes on neither.
      t->transform.SetLocalEulerAngles({0, 45, 0});
      g->BusTrucks.push_back(t);
    }
    return g;
  }
  // The point index each placed vehicle stands on.
  std::vector<int> PlacedPoints() {
    std::vector<int> out;
    for (Object* v : Placed("B")) {
      EXPECT_EQ(v->transform.Rotation(), Quat::Identity());
      out.push_back(static_cast<int>(std::lround(v->transform.Position().z / 100)));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  void Clear() {
    for (Object* v : Placed("B")) engine.Destroy(v);
    RunGameSeconds(0.1f);
  }
};

TEST_F(BusTruckTest, EightPointsGiveOneVehicleOnEachPairFourGiveOneOnEachPointOthersNone) {
  SpawnBusTruck* eight = Group(8);
  std::set<int> used;
  // With an even draw, a given point would be missed 24 times in a row only once in about 16.8
  // million runs, so all eight should turn up.
  for (int i = 0; i < 24; ++i) {
    Enter(&eight->GetObject(), player);
    std::vector<int> at = PlacedPoints();
    ASSERT_EQ(at.size(), 4u);
    // The sorted indices halve to 0, 1, 2, 3 only if each pair holds one vehicle: {1, 2, 5, 6}
    // passes, {0, 1, 4, 6} does not.
    for (int pair = 0; pair < 4; ++pair) EXPECT_EQ(at[static_cast<size_t>(pair)] / 2, pair);
    used.insert(at.begin(), at.end());
    Clear();
  }
  EXPECT_EQ(used.size(), 8u) << "either point of a pair is drawn";
  engine.Destroy(&eight->GetObject());
  for (auto [points, expected] : {std::pair{4, std::vector<int>{0, 1, 2, 3}}, std::pair{6, std::vector<int>{}}}) {
    SpawnBusTruck* g = Group(points);
    Enter(&g->GetObject(), stranger);
    EXPECT_TRUE(PlacedPoints().empty());
    Enter(&g->GetObject(), player);
    EXPECT_EQ(PlacedPoints(), expected) << points;
    for (Object* v : Placed("B")) {
      // Unlike the crossing's cars, these stand free in the world, so they need their own timed
      // removal.
      EXPECT_EQ(v->Parent(), nullptr);
      EXPECT_NE(v->GetComponent<DestroyAfterMinute>(), nullptr);
    }
    Clear();
    engine.Destroy(&g->GetObject());
  }
}

TEST_F(BusTruckTest, OneTemplateIsAlwaysTheOneAndNoneSkipsWithOneLine) {
  SpawnBusTruck* g = Group(4, 1);
  Enter(&g->GetObject(), player);
  for (Object* v : Placed("B")) EXPECT_EQ(v->name, "B0(Clone)");
  Clear();
  g->BusTrucks.clear();
  // Capturing starts only after the list is emptied, so the one line expected comes from the two
  // entries without templates.
  CaptureLog();
  Enter(&g->GetObject(), player);
  Enter(&g->GetObject(), player);
  EXPECT_TRUE(Placed("B").empty());
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace brontor::test
