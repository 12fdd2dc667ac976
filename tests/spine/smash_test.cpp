#include "game/car/camera_shake.h"
#include "game/car/smash_scores.h"
#include "game/road/ai_car_move.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "tests/spine/car_fixture.h"

namespace brontor {
namespace {

constexpr float kOrange[] = {1, 0.513f, 0.02f, 1};

class SmashTest : public CarRunTest {
 protected:
  // Puts the named copy in the car's path and waits for the smash; the points it scored.
  float SmashAhead(const std::string& name, const std::string& renameTo = "") {
    int before = Car()->noOfCarSmashed;
    float score = Controller()->currentScore;
    PlaceAhead(name, 12);
    if (!renameTo.empty()) Newest(name + "(Clone)")->name = renameTo;
    EXPECT_TRUE(StepUntil([&] { return Car()->noOfCarSmashed > before; })) << name;
    return Controller()->currentScore - score;
  }
};

TEST(SmashScoreTable, EveryNamedCarAndTheRestAsTheGameSays) {
  const std::pair<const char*, SmashScore> cases[] = {
      {"CompactGrey(Clone)", {100, 150}},  {"CompactViolet(Clone)", {100, 150}}, {"HatchBackGren(Clone)", {125, 185}},
      {"JeepRed(Clone)", {150, 225}},      {"Police(Clone)", {175, 260}},        {"Taxi(Clone)", {175, 260}},
      {"Limousine(Clone)", {200, 300}},    {"Collector(Clone)", {250, 325}},     {"FormulaYellow(Clone)", {300, 450}},
      {"HatchBackGreen(Clone)", {50, 75}}, {"Police", {50, 75}},                 {"police(Clone)", {50, 75}},
      {"Cone(Clone)", {50, 75}},
  };
  for (const auto& [name, worth] : cases) {
    SmashScore got = SmashScoreFor(name);
    EXPECT_EQ(got.score, worth.score) << name;
    EXPECT_EQ(got.nitroScore, worth.nitroScore) << name;
  }
  EXPECT_EQ(SmashScoreTable().size(), 18u);
}

// Score, floating text and its colour, and the shake, by what is smashed and whether nitro runs.
TEST_F(SmashTest, SmashesScoreByNameWithAndWithoutNitro) {
  struct Case {
    const char* name;
    const char* renameTo;
    bool nitro;
    float score;
    bool red;
  };
  const Case cases[] = {
      {"Police", "", false, 175, false},
      {"Police", "", true, 260, true},
      {"HatchBackGren", "", false, 125, false},
      {"HatchBackGren", "HatchBackGreen(Clone)", false, 50, false},
      {"Cone", "", false, 50, false},
      {"Cone", "", true, 75, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.nitro ? " with nitro" : "") + " " + c.renameTo);
    StartDriving();
    if (c.nitro) TakeNitro();
    CameraShake::shakeDuration = 0;
    EXPECT_EQ(CarState()["boosted"], c.nitro);
    EXPECT_EQ(SmashAhead(c.name, c.renameTo), c.score);
    std::vector<Json> texts = FloatingScores();
    ASSERT_FALSE(texts.empty());
    const Json& text = texts.back();
    EXPECT_EQ(text["text"], "+" + std::to_string(static_cast<int>(c.score)));
    Json rgb = text["color"];
    if (c.red) {
      EXPECT_EQ(rgb[0], 1.0);
      EXPECT_EQ(rgb[1], 0.0);
      EXPECT_EQ(rgb[2], 0.0);
      // Set to 0.5 at the contact and running out in game time since.
      EXPECT_GT(CameraShake::shakeDuration, 0.4f);
      EXPECT_LE(CameraShake::shakeDuration, 0.5f);
    } else {
      for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rgb[i].get<float>(), kOrange[i]);
      EXPECT_EQ(CameraShake::shakeDuration, 0.0f);
    }
    EXPECT_EQ(CarState()["stats"]["noOfCarSmashed"], 1);
    EXPECT_EQ(Car()->As->clip, c.nitro ? Car()->NitroSmashSound : Car()->SmashSound);
  }
}

TEST_F(SmashTest, ANitroShakeJoltsTheCameraForHalfAGameSecondThenItRests) {
  StartDriving();
  Object* camera = GetEngine().FindAny("Main Camera");
  const Vec3 rest = camera->transform.LocalPosition();
  TakeNitro();
  SmashAhead("Police");
  const double shakeStart = GameTime();
  bool moved = false;
  while (GameTime() < shakeStart + 0.4) {
    moved = moved || !(camera->transform.LocalPosition() == rest);
    Step(1);
  }
  EXPECT_TRUE(moved);
  Step(4);
  EXPECT_EQ(CameraShake::shakeDuration, 0.0f);
  EXPECT_EQ(camera->transform.LocalPosition(), rest);
  // The pivot that places the camera per car never shakes.
  EXPECT_EQ(GetEngine().FindAny("Pivot")->GetComponent<CameraShake>(), nullptr);
}

// The smashed car stops driving and its body flies off the road; its "MainCar" collider scores
// and stays where it stopped; six game seconds later the whole copy is gone.
TEST_F(SmashTest, ASmashedCarIsThrownOffTheRoadAndClearedAway) {
  StartDriving();
  SmashAhead("Police");
  Ref<Object> police = Newest("Police(Clone)");
  ASSERT_TRUE(police);
  Object* part = police->Find("Model/Mesh");
  ASSERT_TRUE(part && part->CompareTag("Car"));
  EXPECT_FALSE(police->GetComponent<AICarMove>()->Enabled());
  EXPECT_TRUE(police->GetComponent<RigidBody>()->IsKinematic()) << "the scoring collider is not pushed";
  EXPECT_FALSE(part->GetComponent<RigidBody>()->IsKinematic());
  const double smashed = GameTime();
  Step(10);
  EXPECT_GT(part->transform.Position().y, 2.0f) << "thrown up";
  EXPECT_GT(part->transform.Position().z, police->transform.Position().z + 10) << "and ahead";
  while (GameTime() < smashed + 2.1) Step(1);
  EXPECT_FALSE(part->GetComponent<BoxCollider>()->IsTrigger()) << "the wreck turned solid";
  while (GameTime() < smashed + 6.2) Step(1);
  EXPECT_FALSE(police);
}

TEST_F(SmashTest, AnObstacleScoresAndFliesAndOneWithoutABodyStillScores) {
  StartDriving();
  EXPECT_EQ(SmashAhead("Barrel"), 50);
  Object* barrel = Newest("Barrel(Clone)");
  EXPECT_FALSE(barrel->GetComponent<RigidBody>()->IsKinematic());
  Step(6);
  EXPECT_GT(barrel->transform.Position().y, 1.0f);

  Ref<Object> bareRef = PlaceBare("Obstacle", 12);
  int before = Car()->noOfCarSmashed;
  float score = Controller()->currentScore;
  ASSERT_TRUE(StepUntil([&] { return Car()->noOfCarSmashed > before; }));
  EXPECT_EQ(Controller()->currentScore - score, 50);
  const double smashed = GameTime();
  while (GameTime() < smashed + 6.2) Step(1);
  EXPECT_FALSE(bareRef);
}

// Knock-away removes what the spawner placed: a knockable placed under a road section goes,
// the section stays and keeps its other content.
TEST_F(SmashTest, AKnockedPropNeverTakesTheRoadWithIt) {
  StartDriving();
  Object* section = GetEngine().FindWithTag("RoadSet1");
  ASSERT_NE(section, nullptr);
  Object* segment = section->Child(1);
  const int segmentChildren = segment->ChildCount();
  Json car = CarState();
  const Vec3 at{car["x"].get<float>(), 0, car["z"].get<float>() + 14};
  // A copy placed under the segment, tagged on a child as props may be, and an authored one.
  Object* crate = GetEngine().Instantiate(*GetEngine().FindTemplate("Crate"), at, Quat::Identity(), segment);
  crate->tag = "Untagged";
  Object* lid = GetEngine().CreateObject("Lid", crate);
  lid->tag = "Car";
  lid->AddComponent<RigidBody>(1.0f, true);
  lid->AddComponent<BoxCollider>(Vec3{2, 1, 2}, Vec3{0, 1.5f, 0}, true);
  Object* sign = GetEngine().CreateObject("Sign", segment);
  sign->tag = "Obstacle";
  sign->transform.SetPosition(at + Vec3{0, 0, 12});
  sign->AddComponent<RigidBody>(2.0f, true);
  sign->AddComponent<BoxCollider>(Vec3{2, 2, 1}, Vec3{0, 1, 0}, true);
  Ref<Object> crateRef = crate, signRef = sign, sectionRef = section, segmentRef = segment;
  const double placed = GameTime();
  while (GameTime() < placed + 8) Step(1);
  EXPECT_FALSE(crateRef) << "the placed copy went whole";
  EXPECT_FALSE(signRef) << "the authored prop went by itself";
  ASSERT_TRUE(sectionRef);
  ASSERT_TRUE(segmentRef);
  EXPECT_TRUE(section->ActiveInHierarchy());
  EXPECT_EQ(segment->ChildCount(), segmentChildren);
}

// Every traffic vehicle the player can smash carries a knockable body; trucks shove those
// bodies as they do every knockable object, and a bus never shoves its own.
TEST_F(SmashTest, TrafficCarriesKnockablePartsThatTrucksShove) {
  StartDriving();
  for (Object* t : GetEngine().Templates()) {
    if (!t->CompareTag("MainCar")) continue;
    int knockable = 0;
    for (RigidBody* body : t->GetComponentsInChildren<RigidBody>(true))
      if (body->GetObject().CompareTag("Car") && body->GetObject().GetComponent<BoxCollider>()) ++knockable;
    EXPECT_GE(knockable, 1) << t->name;
  }
  // A compact catching a bus from behind, two lanes away from the player.
  Json car = CarState();
  const float x = car["x"].get<float>() - 10, z = car["z"].get<float>() + 60;
  Ask({{"cmd", "spawn"}, {"template", "CityBus"}, {"x", x}, {"y", 0}, {"z", z}});
  Ask({{"cmd", "spawn"}, {"template", "CompactGrey"}, {"x", x}, {"y", 0}, {"z", z - 16}});
  Ask({{"cmd", "spawn"}, {"template", "BusBlue"}, {"x", x}, {"y", 0}, {"z", z + 60}});
  Object* compactPart = Newest("CompactGrey(Clone)")->Find("Model/Mesh");
  Object* busPart = Newest("BusBlue(Clone)")->Find("Model/Mesh");
  Ref<Object> compactRef = compactPart;
  ASSERT_TRUE(StepUntil([&] { return !compactPart->GetComponent<RigidBody>()->IsKinematic(); }, 60));
  EXPECT_TRUE(busPart->GetComponent<RigidBody>()->IsKinematic());
  Step(40);
  EXPECT_FALSE(compactRef) << "a shoved body is removed after 2 seconds";
}

// Two smashes in quick succession float two scores, and neither ever covers the other.
TEST_F(SmashTest, TwoQuickSmashesFloatTwoScoresThatNeverCoverEachOther) {
  StartDriving();
  PlaceAhead("Police", 12);
  PlaceAhead("Taxi", 26);
  ASSERT_TRUE(StepUntil([&] { return Car()->noOfCarSmashed >= 2; }));
  int together = 0;
  for (int frame = 0; frame < 20; ++frame, Step(1)) {
    std::vector<Json> scores = FloatingScores();
    if (scores.size() < 2) continue;
    ++together;
    for (size_t i = 0; i < scores.size(); ++i)
      for (size_t j = i + 1; j < scores.size(); ++j) {
        const Json &a = scores[i]["rect"], &b = scores[j]["rect"];
        const bool apart = a[0].get<float>() + a[2].get<float>() <= b[0].get<float>() ||
                           b[0].get<float>() + b[2].get<float>() <= a[0].get<float>() ||
                           a[1].get<float>() + a[3].get<float>() <= b[1].get<float>() ||
                           b[1].get<float>() + b[3].get<float>() <= a[1].get<float>();
        EXPECT_TRUE(apart) << "frame " << frame << ": " << a.dump() << " and " << b.dump();
      }
  }
  EXPECT_GT(together, 5) << "both scores float at once for a while";
}

// Particles are only moved where something draws them: this renderer draws nothing but says
// it does.
class SeeingRenderer : public NullRenderer {
 public:
  bool IsHeadless() const override { return false; }
};

// The bursts of a smash leave from where the car's front meets what it smashes, and ride on
// with the car instead of being left behind it; the white flash is left out for a player who
// asked for fewer flashes.
class SmashEffectsTest : public SmashTest {
 protected:
  SmashEffectsTest() { host_->UseRenderer(std::make_unique<SeeingRenderer>()); }
  const std::vector<Particle>& Of(const char* emitter) {
    return GetEngine().FindAny(emitter)->GetComponent<ParticleEmitter>()->Particles();
  }
  // The particles' mean place along the road, from the car's middle.
  float MeanAhead(const char* emitter) {
    const auto& all = Of(emitter);
    float sum = 0;
    for (const Particle& p : all) sum += p.position.z;
    return all.empty() ? -1e9f : sum / static_cast<float>(all.size()) - Car()->GetTransform().Position().z;
  }
};

TEST_F(SmashEffectsTest, TheBurstsOfASmashLeaveFromTheCarsFrontAndRideOnWithIt) {
  StartDriving();
  SmashAhead("Police");
  Step(1);
  ASSERT_FALSE(Of("SmashBurst").empty());
  EXPECT_FALSE(Of("SmashFlash").empty());
  EXPECT_FALSE(Of("Debris").empty());
  EXPECT_GT(MeanAhead("SmashBurst"), 1.0f);
  EXPECT_LT(MeanAhead("SmashBurst"), 8.0f);
  Step(6);
  EXPECT_GT(MeanAhead("SmashBurst"), 0.0f) << "still ahead of the car's middle, six frames on";
}

TEST_F(SmashEffectsTest, FewerFlashesLeaveOutTheFlashButNotTheBurst) {
  host_->GetServices().GetPlayerSettings().SetReduceFlashing(true);
  StartDriving();
  SmashAhead("Police");
  Step(1);
  EXPECT_TRUE(Of("SmashFlash").empty());
  EXPECT_FALSE(Of("SmashBurst").empty());
}

}  // namespace
}  // namespace brontor
