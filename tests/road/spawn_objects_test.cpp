/*
 * Exercises a road segment's spawning: which points are drawn, what is placed at them, and when
 * pickups leave. Where the outcome is random, the tests repeat the spawn many times and check the
 * range of what came out, while InstantiateTest sets Spawn1 and Spawn2 itself so that side,
 * template and level are fixed. Where single copies matter, they are found by noting the length of
 * the engine's object list beforehand and reading on from that index. Level and road set are
 * globals, shared by all segments in a test.
 */
#include <algorithm>
#include <set>

#include "tests/road/road_fixture.h"

namespace brontor::test {
namespace {

using SpawnObjectsTest = RoadFixture;

TEST_F(SpawnObjectsTest, PointGroupsFollowTheLaneCount) {
  struct Case {
    int roadSet;
    int firstEnd;   // Spawn1 from [0, firstEnd)
    int secondEnd;  // Spawn2 from [firstEnd, secondEnd)
  };
  // Road set 1 draws Spawn1 from points 0-1 and Spawn2 from 2-3, set 2 from 0-2 and 3-4, set 3
  // from 0-3 and 4-7. The two ranges don't overlap, so both halves of a pair can't land on one
  // point.
  for (Case c : {Case{1, 2, 4}, Case{2, 3, 5}, Case{3, 4, 8}}) {
    SCOPED_TRACE("road set " + std::to_string(c.roadSet));
    GlobalVariables::roadSetSelected = c.roadSet;
    SpawnObjects* s = MakeSegment(EightPoints());
    std::set<int> firsts, seconds;
    for (int i = 0; i < 200; ++i) {
      s->Spawn();
      firsts.insert(s->rand1);
      seconds.insert(s->rand2);
      EXPECT_EQ(s->Spawn1.Get(), s->SpawnPoints[s->rand1].Get());
      EXPECT_EQ(s->Spawn2.Get(), s->SpawnPoints[s->rand2].Get());
    }
    EXPECT_EQ(*firsts.begin(), 0);
    EXPECT_EQ(*firsts.rbegin(), c.firstEnd - 1);
    EXPECT_EQ(static_cast<int>(firsts.size()), c.firstEnd);
    EXPECT_EQ(*seconds.begin(), c.firstEnd);
    EXPECT_EQ(*seconds.rbegin(), c.secondEnd - 1);
  }
}

// Places one template on each side of the road: Spawn1 at x = -5, Spawn2 at x = 5.
struct Pair {
  Object* left;
  Object* right;
};

class InstantiateTest : public RoadFixture {
 protected:
  Pair PlaceBothSides(Object* leftTemplate, Object* rightTemplate, int level) {
    GlobalVariables::level = level;
    SpawnObjects* s = MakeSegment({{-5, 0.7f, 100}, {5, 0.7f, 100}, {-5, 0.7f, 145}, {5, 0.7f, 145}});
    s->Spawn1 = s->SpawnPoints[0];
    s->Spawn2 = s->SpawnPoints[1];
    size_t before = engine.AllObjects().size();
    s->InstantiateObjects(leftTemplate, rightTemplate);
    std::vector<Object*> roots;
    // Copies bring their children along, and those are in the list as well; keeping the parentless
    // ones leaves the two roots. roots[0] is the left one because the left copy is made first.
    for (size_t i = before; i < engine.AllObjects().size(); ++i)
      if (!engine.AllObjects()[i]->Parent()) roots.push_back(engine.AllObjects()[i]);
    EXPECT_EQ(roots.size(), 2u);
    return {roots[0], roots[1]};
  }
  // Looks at the first child, not the root: an oncoming car shows its turn there, while its
  // direction of travel is reversed by a negative moveSpeed.
  static bool Turned(const Object& o) {
    Quat r = o.Child(0)->transform.LocalRotation();
    Quat want = Quat::Euler(0, -90, 0);
    return std::fabs(r.x - want.x) + std::fabs(r.y - want.y) + std::fabs(r.z - want.z) + std::fabs(r.w - want.w) < 1e-5f;
  }
};

TEST_F(InstantiateTest, LeftHalfCarsComeTowardsThePlayerFromLevelThree) {
  // Levels 2 and 3 lie on either side of the change. At 2 the left car keeps the point's height of
  // 0.7 and a speed of 20; at 3 it stands at 0.3, its child is turned and its speed is -20.
  for (int level : {2, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Pair p = PlaceBothSides(MakeCar("Left", 20), MakeCar("Right", 20), level);
    bool oncoming = level >= 3;
    EXPECT_FLOAT_EQ(p.left->transform.Position().y, oncoming ? 0.3f : 0.7f);
    EXPECT_EQ(Turned(*p.left), oncoming);
    EXPECT_FLOAT_EQ(p.left->GetComponent<AICarMove>()->moveSpeed, oncoming ? -20.0f : 20.0f);
    EXPECT_FLOAT_EQ(p.left->transform.Position().x, -5);
    EXPECT_FLOAT_EQ(p.left->transform.Position().z, 100);
    // The right half always drives the player's way.
    EXPECT_FLOAT_EQ(p.right->transform.Position().y, 0.7f);
    EXPECT_FALSE(Turned(*p.right));
    EXPECT_FLOAT_EQ(p.right->GetComponent<AICarMove>()->moveSpeed, 20.0f);
  }
}

TEST_F(InstantiateTest, TrucksStandOnTheRoadWithTheirTrailerBehindOnEitherSide) {
  for (int level : {1, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Pair p = PlaceBothSides(MakeTruck("TL", 15), MakeTruck("TR", 15), level);
    for (Object* t : {p.left, p.right}) {
      EXPECT_FLOAT_EQ(t->transform.Position().y, 0);
      EXPECT_EQ(t->Child(1)->transform.LocalPosition(), (Vec3{0, 0, -25}));
    }
    EXPECT_EQ(Turned(*p.left), level >= 3);
    EXPECT_FLOAT_EQ(p.left->GetComponent<AITruckMove>()->moveSpeed, level >= 3 ? -15.0f : 15.0f);
    EXPECT_FALSE(Turned(*p.right));
  }
}

TEST_F(InstantiateTest, ASmashableBusNegatesItsTruckMoverAndRisesLikeACar) {
  // The MainCar tag brings the height of a car, 0.3 instead of a truck's 0, while the speed is
  // negated on the mover the object carries, here an AITruckMove.
  Pair p = PlaceBothSides(MakeTruck("Bus", 15, "MainCar"), MakeObstacle("Cone"), 3);
  EXPECT_FLOAT_EQ(p.left->GetComponent<AITruckMove>()->moveSpeed, -15);
  EXPECT_FLOAT_EQ(p.left->transform.Position().y, 0.3f);
  EXPECT_TRUE(Turned(*p.left));
}

TEST_F(InstantiateTest, ObstaclesSinkIntoTheRoadFromLevelThree) {
  for (int level : {2, 3}) {
    Pair p = PlaceBothSides(MakeObstacle("OL"), MakeObstacle("OR"), level);
    for (Object* o : {p.left, p.right}) EXPECT_FLOAT_EQ(o->transform.Position().y, level >= 3 ? -0.2f : 0.7f);
  }
}

TEST_F(SpawnObjectsTest, LevelOneUsesOnlyTheFirstObstacleAndLevelSixNone) {
  SpawnObjects* s = MakeSegment(EightPoints());
  int vehiclePairs = 0;
  const int draws = 600;
  for (int i = 0; i < draws; ++i) {
    s->Spawn();
    // rand3 counts patterns from 0. At level 1 pattern 1 is the one with an obstacle, and it
    // places exactly one, so obstacles and vehicle pairs add up to the number of draws.
    if (s->rand3 != 1) ++vehiclePairs;
  }
  for (Object* o : Placed("O")) EXPECT_EQ(IndexOf(*o), 0);
  EXPECT_EQ(static_cast<int>(Placed("O").size()), draws - vehiclePairs);
  // Two of the three patterns hold no obstacle. Over 600 even draws the share has a standard
  // deviation of about 0.019, so 0.06 allows roughly three of them.
  EXPECT_NEAR(vehiclePairs / double(draws), 2.0 / 3.0, 0.06);
  for (Object* c : Placed("C")) EXPECT_LE(IndexOf(*c), 3);

  GlobalVariables::level = 6;
  size_t obstacles = Placed("O").size();
  for (int i = 0; i < 300; ++i) s->Spawn();
  EXPECT_EQ(Placed("O").size(), obstacles);
}

TEST_F(SpawnObjectsTest, AHeavyPlayerGetsBusesAndTrucksOnlyWhereTheTableOffersThem) {
  GlobalVariables::level = 10;
  SpawnObjects* s = MakeSegment(EightPoints());
  Object* tank = engine.CreateObject("PlayerTank");
  Object* bus = engine.CreateObject("PlayerBus");
  bus->SetActive(false);
  s->PlayerBus = bus;
  s->PlayerTank = tank;
  int patternThree = 0;
  for (int i = 0; i < 200; ++i) {
    size_t before = engine.AllObjects().size();
    s->Spawn();
    Object* first = engine.AllObjects()[before];
    // At level 10 just the last of the four patterns has a heavy variant, D 0-7 with C 15-21; the
    // other three keep their normal pair for a tank too.
    if (s->rand3 != 3) {
      EXPECT_NE(first->name[0], 'D');
      continue;
    }
    ++patternThree;
    // The first copy and its two children come before the second copy.
    Object* second = engine.AllObjects()[before + 3];
    EXPECT_EQ(first->name[0], 'D');
    EXPECT_LE(IndexOf(*first), 7);
    ASSERT_EQ(second->name[0], 'C');
    EXPECT_GE(IndexOf(*second), 15);
    EXPECT_LE(IndexOf(*second), 21);
  }
  EXPECT_GT(patternThree, 20);

  // In a car the same pattern draws two cars from 0-10.
  tank->SetActive(false);
  EXPECT_FALSE(s->PlayerDrivesHeavyVehicle());
  size_t trucks = Placed("D").size();
  for (int i = 0; i < 200; ++i) s->Spawn();
  EXPECT_EQ(Placed("D").size(), trucks);
}

TEST_F(SpawnObjectsTest, CoinRowsRunAlongTheTwoPickupPointsEvery22Units) {
  SpawnObjects* s = MakeSegment({{-5, 0, 0}, {5, 0, 0}, {-5, 0, 100}, {5, 0, 100}});
  s->SpawnCoins();
  std::vector<Object*> coins = Placed("CoinT");
  // One row of five from z 100: 100 + 4 * 22 = 188. Points 0 and 1, at z 0, must stay unused.
  ASSERT_EQ(coins.size(), 5u);
  std::vector<float> zs;
  for (Object* c : coins) {
    zs.push_back(c->transform.Position().z);
    EXPECT_FLOAT_EQ(c->transform.Position().y, 0.5f);
    EXPECT_EQ(std::fabs(c->transform.Position().x), 5.0f);
  }
  std::sort(zs.begin(), zs.end());
  EXPECT_EQ(zs, (std::vector<float>{100, 122, 144, 166, 188}));
}

TEST_F(SpawnObjectsTest, PickupsStandByTheirPointsAndLeaveAfter45Seconds) {
  // Points 0-1 for fuel, 2-3 for the rest; each at a distinct x to tell them apart.
  SpawnObjects* s = MakeSegment({{-10, 0, 200}, {-4, 0, 200}, {5, 0, 300}, {14, 0, 300}});
  struct Case {
    void (SpawnObjects::*spawn)();
    const char* name;
    float y;
    float z;
    std::set<float> xs;
  };
  // y is fixed per kind and z is an offset from the point: Health 200 - 5, Nitro 300 - 5, DiamondT
  // 300 + 5. xs lists both points a kind may use, and 30 even draws make it all but certain that
  // each comes up.
  const Case cases[] = {
      {&SpawnObjects::SpawnHealth, "Health", 2, 195, {-10, -4}},
      {&SpawnObjects::SpawnNitro, "Nitro", 2, 295, {5, 14}},
      {&SpawnObjects::SpawnDiamond, "DiamondT", 0.5f, 305, {5, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<float> seen;
    for (int i = 0; i < 30; ++i) (s->*c.spawn)();
    for (Object* o : Placed(c.name)) {
      seen.insert(o->transform.Position().x);
      EXPECT_FLOAT_EQ(o->transform.Position().y, c.y);
      EXPECT_FLOAT_EQ(o->transform.Position().z, c.z);
    }
    EXPECT_EQ(seen, c.xs);
  }
  RunGameSeconds(44.5f);
  EXPECT_EQ(Placed("Nitro").size(), 30u);
  RunGameSeconds(1.0f);
  EXPECT_TRUE(Placed("Nitro").empty());
  EXPECT_TRUE(Placed("Health").empty());
  EXPECT_TRUE(Placed("DiamondT").empty());
}

}  // namespace
}  // namespace brontor::test
