/*
 * Checks the engine's life cycle, queries, timing and transforms without graphics or sound.
 * Recorder components append their hook calls to one shared list, and tests compare that list with
 * the expected order after loading a scene, running frames or changing objects. The scene builder
 * has to be set before LoadSceneNow, and what is created afterwards is added to the running scene.
 * Later tests leave the list aside and compare world positions with values worked out by hand or
 * by a longer route.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

// One list for the whole process, because order between different components is what the tests
// compare. The fixture empties it before a test starts.
std::vector<std::string> gCalls;

// Writes its hook calls to gCalls as label and hook name. FixedUpdate is only counted: how many
// physics steps a frame takes depends on the leftover time, and logging them would upset the exact
// comparisons of the list.
class Recorder : public ComponentT<Recorder> {
 public:
  std::string label;
  explicit Recorder(std::string l = "") : label(std::move(l)) {}
  void Awake() override { gCalls.push_back(label + ".Awake"); }
  void OnEnable() override { gCalls.push_back(label + ".OnEnable"); }
  void Start() override { gCalls.push_back(label + ".Start"); }
  void Update() override { gCalls.push_back(label + ".Update"); }
  void FixedUpdate() override { ++fixedSteps; }
  void OnDisable() override { gCalls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(label + ".OnDestroy"); }
  int fixedSteps = 0;
};
// Early and Late behave just like Recorder. They exist as types of their own because execution
// order is set by type.
class Early : public ComponentT<Early, Recorder> {
 public:
  using ComponentT::ComponentT;
};
class Late : public ComponentT<Late, Recorder> {
 public:
  using ComponentT::ComponentT;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    Log::SetQuiet(true);
  }
  // Runs frames of a thirtieth of a real second; game time may differ from that through timeScale.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 30.0f);
  }
  bool Called(const std::string& c) const {
    return std::find(gCalls.begin(), gCalls.end(), c) != gCalls.end();
  }
  Engine engine;
};

TEST_F(EngineTest, StartupRunsAllCreationStepsThenAllStartsInExecutionOrder) {
  engine.SetExecutionOrder<Early>(-10);
  engine.SetExecutionOrder<Late>(10);
  // Objects are created in the reverse of the expected order, so creation order alone could not
  // pass. Recorder gets no order of its own and has to land between -10 and 10.
  engine.SetSceneBuilder([](Engine& e) {
    e.CreateObject("a")->AddComponent<Late>("late");
    e.CreateObject("b")->AddComponent<Recorder>("plain");
    e.CreateObject("c")->AddComponent<Early>("early");
  });
  engine.LoadSceneNow();
  // Awake and OnEnable run as a pair for one component before the next one gets its turn, while
  // Start waits until the whole scene has been through that pair.
  std::vector<std::string> expected = {"early.Awake", "early.OnEnable", "plain.Awake", "plain.OnEnable",
                                       "late.Awake",  "late.OnEnable",  "early.Start", "plain.Start",
                                       "late.Start"};
  EXPECT_EQ(gCalls, expected);
  gCalls.clear();
  Frame();
  // The starts already ran during loading, so the first frame holds only updates.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"early.Update", "plain.Update", "late.Update"}));
}

TEST_F(EngineTest, AStartOrderMovesOnlyTheSceneStartStep) {
  engine.SetExecutionOrder<Early>(-10);
  // Early now has two orders: -10 still decides its Awake, OnEnable and Update, and 10 decides
  // only its Start. It therefore wakes and updates before the plain component but starts after it.
  engine.SetStartOrder<Early>(10);
  engine.SetSceneBuilder([](Engine& e) {
    e.CreateObject("a")->AddComponent<Recorder>("plain");
    e.CreateObject("b")->AddComponent<Early>("early");
  });
  engine.LoadSceneNow();
  Frame();
  std::vector<std::string> expected = {"early.Awake", "early.OnEnable", "plain.Awake",  "plain.OnEnable",
                                       "plain.Start", "early.Start",    "early.Update", "plain.Update"};
  EXPECT_EQ(gCalls, expected);
}

TEST_F(EngineTest, ComponentSwitchedOffAtLoadStartsInTheFrameAfterItIsSwitchedOn) {
  Recorder* r = nullptr;
  engine.SetSceneBuilder([&](Engine& e) {
    r = e.CreateObject("car")->AddComponent<Recorder>("car");
    // Switched off while the scene is still being built. The object itself stays active, so Awake
    // runs at load, but Start is held back.
    r->SetEnabled(false);
  });
  engine.LoadSceneNow();
  EXPECT_TRUE(Called("car.Awake"));
  EXPECT_FALSE(Called("car.Start"));
  Frame();
  // Clears what loading and the idle frame logged, so the lists below show only the effects of
  // switching on.
  gCalls.clear();
  r->SetEnabled(true);  // as a frame step would
  EXPECT_EQ(gCalls, std::vector<std::string>{"car.OnEnable"});
  Frame();
  // OnEnable came at once from SetEnabled; Start waited for the next frame, where it still runs
  // before the first Update.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"car.OnEnable", "car.Start", "car.Update"}));
}

TEST_F(EngineTest, HiddenAtLoadIsCreatedAtFirstShowing) {
  Object* o = nullptr;
  engine.SetSceneBuilder([&](Engine& e) {
    o = e.CreateObject("panel");
    o->AddComponent<Recorder>("panel");
    // Hiding the object goes further than disabling a component: not even Awake runs at load.
    o->SetActive(false);
  });
  engine.LoadSceneNow();
  EXPECT_TRUE(gCalls.empty());
  o->SetActive(true);
  // Both hooks run inside SetActive itself, without a frame in between.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"panel.Awake", "panel.OnEnable"}));
  o->SetActive(false);
  o->SetActive(true);
  // Hiding and showing again must not create the component a second time.
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "panel.Awake"), 1);
}

TEST_F(EngineTest, CopyIsDeepNamedCloneAndCreatedAtOnce) {
  engine.LoadSceneNow();
  // A template is a pattern for copies. It receives no hooks and tag searches pass over it, so the
  // tag it carries here is found only once a copy exists.
  Object* tmpl = engine.CreateTemplate("Police");
  tmpl->tag = "MainCar";
  tmpl->AddComponent<Recorder>("tmpl");
  Object* child = engine.CreateObject("Body", tmpl);
  // The child's offset is local, so it has to follow wherever the copy is placed.
  child->transform.SetLocalPosition({0, 0, -25});
  EXPECT_TRUE(gCalls.empty()) << "templates are never created";
  EXPECT_EQ(engine.FindWithTag("MainCar"), nullptr);

  Object* copy = engine.Instantiate(*tmpl, {5, 0, 100}, Quat::Identity());
  EXPECT_EQ(copy->name, "Police(Clone)");
  EXPECT_EQ(copy->tag, "MainCar");
  ASSERT_EQ(copy->ChildCount(), 1);
  // The child must be a new object; sharing it would let a change to the copy reach the template.
  EXPECT_NE(copy->Child(0), child);
  EXPECT_EQ(copy->Child(0)->name, "Body");
  // The copy stands at z 100 and the child keeps its local -25, which gives 75.
  EXPECT_EQ(copy->Child(0)->transform.Position(), (Vec3{5, 0, 75}));
  // The copied component keeps the label of its template and is awake before Instantiate returns.
  // Start waits for the next frame, as the list further down shows.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"tmpl.Awake", "tmpl.OnEnable"}));
  EXPECT_EQ(engine.FindWithTag("MainCar"), copy);
  Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"tmpl.Awake", "tmpl.OnEnable", "tmpl.Start", "tmpl.Update"}));
  EXPECT_FALSE(copy->GetComponent<Recorder>() == tmpl->GetComponent<Recorder>());
}

TEST_F(EngineTest, RemovalHappensAtEndOfFrameOrAfterDelayAndReferencesReadGone) {
  engine.LoadSceneNow();
  Object* now = engine.CreateObject("now");
  now->AddComponent<Recorder>("now");
  Object* later = engine.CreateObject("later");
  // A Ref can be tested after its target has been removed, where a plain pointer would dangle. The
  // one to the component must read as gone together with the object that owns it.
  Ref<Object> refNow(now), refLater(later);
  Ref<Recorder> refComp(now->GetComponent<Recorder>());
  engine.Destroy(now);
  // The delay counts in game time, so the change of time scale below shortens the wait in frames.
  engine.Destroy(later, 1.0f);
  EXPECT_TRUE(refNow) << "still there until the end of the frame";
  Frame();
  EXPECT_FALSE(refNow);
  EXPECT_FALSE(refComp);
  EXPECT_TRUE(Called("now.OnDisable"));
  EXPECT_TRUE(Called("now.OnDestroy"));
  engine.time.timeScale = 2.0f;  // 1/15 game s per frame: one game second is 15 frames
  // The frame above used 1/30 s. Thirteen more at 1/15 s bring the total to 0.9 s, short of the
  // delay; two further ones make about 1.03 s.
  Frame(13);
  EXPECT_TRUE(refLater);
  Frame(2);
  EXPECT_FALSE(refLater);
  EXPECT_EQ(engine.Find("later"), nullptr);
}

TEST_F(EngineTest, QueriesSkipHiddenObjects) {
  engine.LoadSceneNow();
  Object* road = engine.CreateObject("RoadSet2Lane");
  Object* a = engine.CreateObject("Section", road);
  a->tag = "RoadSet1";
  Object* b = engine.CreateObject("Other");
  b->tag = "RoadSet1";
  // Two objects carry the tag, and the one created first is found.
  EXPECT_EQ(engine.FindWithTag("RoadSet1"), a);
  // Only the parent is switched off, yet its child counts as hidden too and drops out of the
  // search and the count.
  road->SetActive(false);
  EXPECT_EQ(engine.FindWithTag("RoadSet1"), b);
  EXPECT_EQ(engine.CountWithTag("RoadSet1"), 1);
  EXPECT_EQ(engine.Find("RoadSet2Lane/Section"), nullptr);
  // Find passes over hidden objects while FindAny includes them; the path names a child below its
  // parent.
  EXPECT_EQ(engine.FindAny("RoadSet2Lane/Section"), a);
  EXPECT_EQ(a->Root(), road);
}

TEST_F(EngineTest, ComponentQueriesCoverOwnChildrenAndHierarchy) {
  engine.LoadSceneNow();
  Object* car = engine.CreateObject("Player");
  Object* body = engine.CreateObject("Body", car);
  Object* wheel = engine.CreateObject("Wheel", body);
  auto* r = wheel->AddComponent<Recorder>("wheel");
  // GetComponent looks at the object alone, so a component two levels down is not found.
  EXPECT_EQ(car->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(car->GetComponentInChildren<Recorder>(), r);
  // The search upwards begins with the object itself, which here already holds the component.
  EXPECT_EQ(wheel->GetComponentInParent<Recorder>(), r);
  body->SetActive(false);
  // Hiding the body in the middle cuts off the wheel below it, unless the argument asks for hidden
  // objects as well.
  EXPECT_EQ(car->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(car->GetComponentInChildren<Recorder>(true), r);
  EXPECT_EQ(car->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST_F(EngineTest, PhysicsStepsFollowScaledLeftoverTime) {
  Recorder* r = nullptr;
  // The pointer is handed out of the builder so that the steps can be counted on the component
  // directly.
  engine.SetSceneBuilder([&](Engine& e) { r = e.CreateObject("x")->AddComponent<Recorder>("x"); });
  engine.LoadSceneNow();
  struct Case {
    float scale;
    int frames;
    int steps;
  } cases[] = {
      {1.0f, 3, 5},    // 0.1 s in 0.02 s steps
      {2.0f, 3, 10},   // twice the game time, twice the steps
      {0.0f, 30, 0},   // frozen: no steps at all
      {0.5f, 6, 5},
  };
  for (const Case& c : cases) {
    engine.time.timeScale = c.scale;
    // Leftover time from one case would otherwise count towards the steps of the next.
    engine.time.fixedAccumulator = 0;
    r->fixedSteps = 0;
    Frame(c.frames);
    EXPECT_EQ(r->fixedSteps, c.steps) << "time scale " << c.scale;
  }
}

// Frame and physics steps run from lists per hook; components that arrive or leave mid-run
// must land in each list at their place in the execution order.
class FixedOnly : public ComponentT<FixedOnly> {
 public:
  // Unlike Recorder, this one logs its physics steps and has no Update, so it belongs in the
  // physics list but not in the frame list.
  explicit FixedOnly(std::string l = "") : label(std::move(l)) {}
  void FixedUpdate() override { gCalls.push_back(label + ".Fixed"); }
  std::string label;
};
class LateFixed : public ComponentT<LateFixed, FixedOnly> {
 public:
  using ComponentT::ComponentT;
};

TEST_F(EngineTest, StepListsKeepExecutionOrderAsComponentsArriveAndLeave) {
  // The lists have to take the later arrivals in by order: plain goes before late, although late
  // was there first.
  engine.SetExecutionOrder<Early>(-10);
  engine.SetExecutionOrder<LateFixed>(10);
  Object* doomed = nullptr;
  engine.SetSceneBuilder([&](Engine& e) {
    e.CreateObject("a")->AddComponent<LateFixed>("late");
    doomed = e.CreateObject("b");
    doomed->AddComponent<FixedOnly>("doomed");
  });
  engine.LoadSceneNow();
  engine.CreateObject("c")->AddComponent<FixedOnly>("plain");
  engine.CreateObject("d")->AddComponent<Early>("early");
  // Leaves from the middle of the physics list, whose remaining entries must keep their order.
  engine.Destroy(doomed);
  Frame();  // the removal happens at its end
  gCalls.clear();
  engine.time.fixedAccumulator = 0;
  // With the leftover cleared, a frame of 0.02 s holds exactly one physics step, so a label
  // appears once. Physics comes before the updates, which is why early stands last despite its
  // order of -10; its own physics step is only counted.
  engine.RunFrame(0.02f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"plain.Fixed", "late.Fixed", "early.Update"}));
}

// Removed objects leave the object lists at the end of their frame, while the component lists
// are swept only now and then: in between, no removed component may take a step, and the
// survivors and newcomers keep theirs, in order.
TEST_F(EngineTest, RemovalsOneByOneNeverLeaveARemovedObjectListedOrStepping) {
  engine.LoadSceneNow();
  std::vector<Object*> objects;
  for (int i = 0; i < 100; ++i) {
    objects.push_back(engine.CreateObject("o" + std::to_string(i)));
    objects.back()->AddComponent<Recorder>(std::to_string(i));
  }
  Frame();
  // A round removes the oldest object and adds a new one, so the number stays at 100. Sixty rounds
  // leave the component lists time to be swept at some point along the way.
  for (int i = 0; i < 60; ++i) {
    engine.Destroy(objects[static_cast<size_t>(i)]);
    engine.CreateObject("n" + std::to_string(i))->AddComponent<Recorder>("n" + std::to_string(i));
    // This frame carries out the removal at its end and lets the newcomer start. The log is then
    // cleared, so the next frame shows updates only.
    Frame();
    gCalls.clear();
    Frame();
    ASSERT_EQ(engine.LiveObjectCount(), 100u) << "after removal " << i;
    for (Object* o : engine.AllObjects()) ASSERT_TRUE(o->Alive());
    EXPECT_EQ(engine.Find("o" + std::to_string(i)), nullptr);
    EXPECT_FALSE(Called(std::to_string(i) + ".Update"));
    // The oldest survivor is number i + 1: after removing 0, number 1 must lead the list and n0
    // must close it.
    EXPECT_TRUE(Called(std::to_string(i + 1) + ".Update"));
    EXPECT_TRUE(Called("n" + std::to_string(i) + ".Update"));
    // The exact count catches a component that steps twice as well as one that is skipped.
    ASSERT_EQ(gCalls.size(), 100u) << "one step for each living component, after removal " << i;
    EXPECT_EQ(gCalls.front(), std::to_string(i + 1) + ".Update") << "creation order kept";
    EXPECT_EQ(gCalls.back(), "n" + std::to_string(i) + ".Update");
  }
}

TEST_F(EngineTest, ReloadRebuildsSceneAndKeepsSurvivors) {
  int builds = 0;
  engine.SetSceneBuilder([&](Engine& e) {
    ++builds;
    e.CreateObject("Level")->AddComponent<Recorder>("level");
  });
  engine.LoadSceneNow();
  Object* gateway = engine.CreateObject("AdMob");
  // Marks the object to outlive the reload; the scene's own objects are removed and built again.
  engine.DontDestroyOnLoad(gateway);
  // Refers to the object of the first build, so it can tell that one from its successor of the
  // same name.
  Ref<Object> level(engine.Find("Level"));
  // Unlike LoadSceneNow, this only asks for the reload, so the current frame can finish with its
  // objects intact.
  engine.LoadScene();
  EXPECT_TRUE(level) << "a reload asked for in a frame waits for its end";
  Frame();
  EXPECT_FALSE(level);
  EXPECT_EQ(builds, 2);
  EXPECT_NE(engine.Find("Level"), nullptr);
  // Compares the pointer and not just the name, because a rebuilt object of the same name would
  // not be the survivor.
  EXPECT_EQ(engine.Find("AdMob"), gateway);
  // One start for each build: the first during LoadSceneNow, the second during the reload at the
  // end of the frame.
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "level.Start"), 2);
}

TEST_F(EngineTest, SetParentKeepsWorldPlace) {
  engine.LoadSceneNow();
  Object* section = engine.CreateObject("Section");
  section->transform.SetLocalPosition({0, 0, 1000});
  Object* car = engine.CreateObject("Car");
  car->transform.SetPosition({5, 0.3f, 1020});
  // The world place stays and the local one is worked out anew: 1020 - 1000 = 20 along z.
  car->SetParent(section);
  EXPECT_EQ(car->transform.LocalPosition(), (Vec3{5, 0.3f, 20}));
  section->transform.SetLocalPosition({0, 0, 2000});
  // From now on the car moves with its parent, so 2000 + 20 gives 2020.
  EXPECT_EQ(car->transform.Position(), (Vec3{5, 0.3f, 2020}));
}

// The walks up the parents skip the turn and scale of a parent that has neither; a parent
// turned or scaled, before or after its child was read, or set back, is carried in full.
TEST_F(EngineTest, WorldValuesFollowAParentTurnedScaledAndSetBack) {
  engine.LoadSceneNow();
  Object* road = engine.CreateObject("Road");
  road->transform.SetLocalPosition({1, 2, 3});
  Object* car = engine.CreateObject("Car", road);
  car->transform.SetLocalPosition({4, 0, 10});
  car->transform.SetLocalRotation(Quat::Euler(0, 30, 0));
  Object* wheel = engine.CreateObject("Wheel", car);
  wheel->transform.SetLocalPosition({1, -1, 2});
  struct Case {
    const char* what;
    Quat turn;
    Vec3 scale;
  };
  // The cases run on the same three objects in this order, so the last one really returns from a
  // turned and scaled parent to a plain one.
  const Case cases[] = {
      {"plain", Quat::Identity(), Vec3::One()},
      {"turned", Quat::Euler(0, 90, 0), Vec3::One()},
      {"scaled", Quat::Identity(), {2, 2, 2}},
      {"both", Quat::Euler(10, 180, 0), {3, 3, 3}},
      {"set back", Quat::Identity(), Vec3::One()},
  };
  // A small tolerance, because turning by quaternions rounds.
  auto near = [](Vec3 a, Vec3 b) { return Distance(a, b) < 1e-4f; };
  for (const Case& c : cases) {
    (void)wheel->transform.Position();  // read before the parent changes
    road->transform.SetLocalRotation(c.turn);
    road->transform.SetLocalScale(c.scale);
    // Worked out without the transform code: scale the local offset, turn it, then add the road's
    // place. In the scaled case (4, 0, 10) becomes (8, 0, 20) and lands at (9, 2, 23).
    const Vec3 carAt = c.turn * Scale(c.scale, Vec3{4, 0, 10}) + Vec3{1, 2, 3};
    const Quat carTurn = c.turn * Quat::Euler(0, 30, 0);
    // The car has no scale of its own, so the road's applies to the wheel as well. Scaling before
    // the car's turn is valid here because the scales are the same on the three axes.
    const Vec3 wheelAt = carTurn * Scale(c.scale, Vec3{1, -1, 2}) + carAt;
    EXPECT_TRUE(near(car->transform.Position(), carAt)) << c.what;
    EXPECT_TRUE(near(wheel->transform.Position(), wheelAt)) << c.what;
    EXPECT_TRUE(near(wheel->transform.TransformPoint({}), wheelAt)) << c.what;
    EXPECT_TRUE(near(wheel->transform.Forward(), carTurn * Vec3::Forward())) << c.what;
    Vec3 at, scale;
    Quat turn;
    // Reads place, turn and scale in one call, which must agree with the separate reads above.
    wheel->transform.WorldPose(at, turn, &scale);
    EXPECT_TRUE(near(at, wheelAt)) << c.what;
    EXPECT_TRUE(near(turn * Vec3::Right(), carTurn * Vec3::Right())) << c.what;
    EXPECT_TRUE(near(scale, c.scale)) << c.what;
    wheel->transform.SetPosition(wheelAt + Vec3{0, 1, 0});  // back through the parents
    EXPECT_TRUE(near(wheel->transform.Position(), wheelAt + Vec3{0, 1, 0})) << c.what;
    // SetPosition moved the wheel, and the next case expects the original offset again.
    wheel->transform.SetLocalPosition({1, -1, 2});
  }
}

// TranslateAlong walks the parents once for both ends of the move; it must land exactly where
// reading the world pose and setting the world position would.
TEST_F(EngineTest, TranslateAlongLandsWhereReadingAndSettingTheWorldPoseWould) {
  engine.LoadSceneNow();
  Object* road = engine.CreateObject("Road");
  road->transform.SetLocalPosition({1, 2, 3});
  Object* section = engine.CreateObject("Section", road);
  section->transform.SetLocalPosition({0, 0, 50});
  Object* car = engine.CreateObject("Car", section);
  car->transform.SetLocalRotation(Quat::Euler(0, 30, 0));
  struct Case {
    const char* what;
    Quat roadTurn;
    Vec3 roadScale;
    Quat sectionTurn;
  };
  // The cases cover parents that are only shifted, a single turned or scaled one, and a turn
  // beneath a turned and scaled one. The second scale is uneven, so mixing up the axes would show.
  const Case cases[] = {
      {"all shifted", Quat::Identity(), Vec3::One(), Quat::Identity()},
      {"road turned", Quat::Euler(0, 90, 0), Vec3::One(), Quat::Identity()},
      {"road scaled", Quat::Identity(), {2, 3, 2}, Quat::Identity()},
      {"section turned under a turned scaled road", Quat::Euler(10, 180, 0), {3, 3, 3}, Quat::Euler(0, -45, 5)},
  };
  for (const Case& c : cases) {
    road->transform.SetLocalRotation(c.roadTurn);
    road->transform.SetLocalScale(c.roadScale);
    section->transform.SetLocalRotation(c.sectionTurn);
    // Covers no parent, one parent and two parents above the object that moves.
    for (Object* o : {road, section, car}) {
      const Vec3 start = o->transform.LocalPosition();
      Vec3 at;
      Quat turn;
      o->transform.WorldPose(at, turn);
      // The longer route, used as the reference: take the world pose, go 2.5 along the object's
      // own forward direction and set the world position. The local position that results is what
      // TranslateAlong has to reach.
      o->transform.SetPosition(at + turn * Vec3::Forward() * 2.5f);
      const Vec3 expected = o->transform.LocalPosition();
      // Undoes the reference move, so both routes begin at the same place.
      o->transform.SetLocalPosition(start);
      o->transform.TranslateAlong(Vec3::Forward(), 2.5f);
      EXPECT_EQ(o->transform.LocalPosition(), expected) << c.what << ", " << o->name;
      // The distance is in world units: under a road scaled by 3 the object still moves 2.5, not
      // 7.5.
      EXPECT_NEAR(Distance(o->transform.Position(), at), 2.5f, 1e-3f) << c.what << ", " << o->name;
      // Put back before the next object is tried, because moving the road or the section would
      // carry along what lies below it.
      o->transform.SetLocalPosition(start);
    }
  }
}

}  // namespace
}  // namespace brontor
