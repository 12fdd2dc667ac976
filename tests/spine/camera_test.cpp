#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/car/camera_follow.h"
#include "game/car/camera_shake.h"
#include "tests/spine/car_fixture.h"

namespace brontor {
namespace {

class CameraTest : public CarRunTest {
 protected:
  Object* Follower(float zOffset = -14) {
    Object* o = GetEngine().CreateObject("Follower");
    o->transform.SetPosition({3, 7, 0});
    o->AddComponent<CameraFollow>()->zOffset = zOffset;
    return o;
  }
};

TEST_F(CameraTest, AFollowerKeepsItsDistanceAlongTheRoadThenGlidesOnWhenFinished) {
  StartDriving();
  Object* follower = Follower();
  auto* follow = follower->GetComponent<CameraFollow>();
  Step(1);
  EXPECT_TRUE(follow->started);
  Step(10);
  const float carZ = Car()->GetTransform().Position().z;
  EXPECT_FLOAT_EQ(follower->transform.Position().z, carZ - 14);
  EXPECT_EQ(follower->transform.Position().x, 3);
  EXPECT_EQ(follower->transform.Position().y, 7);
  follow->isFinished = true;
  const float z = follower->transform.Position().z;
  Step(15);  // one game second
  EXPECT_NEAR(follower->transform.Position().z, z + 14, 1e-3);
}

// Reaching the target takes the car's "Player" tag away; the chase rig still rides with it.
TEST_F(CameraTest, TheChaseRigKeepsRidingWithTheCarOnceTheFinishLineIsPlaced) {
  StartDriving();
  Step(5);
  Controller()->SetScore(static_cast<int>(Controller()->levelTarget));
  ASSERT_EQ(CarState()["tag"], "Untagged");
  Step(20);
  Object* rig = GetEngine().FindAny("CarCameraRig");
  EXPECT_FLOAT_EQ(rig->transform.Position().z, Car()->GetTransform().Position().z);
}

// The shake time is shared: every shake component runs it down, a frozen game holds it, and
// a reload carries it into the new scene.
TEST_F(CameraTest, TheSharedShakeTimeRunsDownPerComponentFreezesAndOutlivesAReload) {
  StartDriving();
  const float frame = GetEngine().time.deltaTime;
  CameraShake::shakeDuration = 0.5f;
  Step(1);
  EXPECT_NEAR(CameraShake::shakeDuration, 0.5f - frame, 1e-5);
  Object* second = GetEngine().CreateObject("SecondShake");
  second->AddComponent<CameraShake>();
  Step(1);
  EXPECT_NEAR(CameraShake::shakeDuration, 0.5f - 3 * frame, 1e-5);
  GetEngine().time.timeScale = 0;
  Object* camera = GetEngine().FindAny("Main Camera");
  const Vec3 a = camera->transform.LocalPosition();
  Step(3);
  EXPECT_NEAR(CameraShake::shakeDuration, 0.5f - 3 * frame, 1e-5);
  EXPECT_FALSE(camera->transform.LocalPosition() == a) << "still jittering";
  GetEngine().time.timeScale = 2;
  Ask({{"cmd", "reload"}});
  Step(1);
  EXPECT_GT(CameraShake::shakeDuration, 0.0f);
  Step(10);
  EXPECT_EQ(CameraShake::shakeDuration, 0.0f);
}

}  // namespace
}  // namespace brontor

namespace brontor {
namespace {

// A steady drive as the channel's camera shows it, at 30 and at 60 frames a second: the car's
// stepped pose moves by three or four physics steps a frame (one or two at 60), the drawn camera
// by the same distance every frame.
class DrawnCameraTest : public CarRunTest, public ::testing::WithParamInterface<float> {
 protected:
  DrawnCameraTest() : CarRunTest(GetParam()) {}
};

TEST_P(DrawnCameraTest, AtASteadySpeedTheDrawnCameraMovesEvenlyEveryFrame) {
  // Kicks and shakes aside: this is about the steps.
  host_->GetServices().GetPlayerSettings().SetReduceMotion(true);
  StartDriving(3);
  Step(30);
  const float speed = CarState()["moveSpeed"].get<float>();
  std::vector<float> drawn, stepped;
  for (int i = 0; i < 40; ++i) {
    Step(1);
    Json s = State();
    ASSERT_EQ(s["car"]["moveSpeed"].get<float>(), speed) << "the speed must stay steady for this";
    drawn.push_back(s["camera"]["z"].get<float>());
    stepped.push_back(s["car"]["z"].get<float>());
  }
  std::vector<float> moves, steppedMoves;
  for (size_t i = 1; i < drawn.size(); ++i) {
    moves.push_back(drawn[i] - drawn[i - 1]);
    steppedMoves.push_back(stepped[i] - stepped[i - 1]);
  }
  const auto [least, most] = std::minmax_element(moves.begin(), moves.end());
  EXPECT_LE(*most, *least * 1.05f);
  EXPECT_NEAR(*least, speed * 2 * GetParam(), 0.01f) << "the car's speed, at time scale 2";
  const auto [steppedLeast, steppedMost] = std::minmax_element(steppedMoves.begin(), steppedMoves.end());
  EXPECT_GT(*steppedMost, *steppedLeast * 1.2f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DrawnCameraTest, ::testing::Values(1.0f / 30.0f, 1.0f / 60.0f));

// Every lane of the four-lane road is on a 9:16 and on a 9:19.5 screen, whichever lane the car
// drives in: each lane's centre ten units ahead of the car, and the car's own rear.
class FramingTest : public CarRunTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FramingTest, EveryLaneOfTheWidestRoadIsOnScreenFromEveryLane) {
  const auto [width, height] = GetParam();
  host_->GetUi().SetScreenSize(width, height);
  host_->GetInput().SetScreenSize(width, height);
  StartDriving(30);
  ASSERT_EQ(State()["globals"]["roadSetSelected"], 3);
  // The lane centres of the four-lane road.
  const float lanes[] = {-13, -4, 5, 14};
  for (int lane : {0, 3, 1, 2}) {
    SCOPED_TRACE(lane);
    Car()->laneNumber = lane;
    for (int i = 0; i < 40; ++i) {
      // Nothing that could end the run or push the car while it settles into its lane.
      for (const char* tag : {"Tank", "Truck"})
        for (Object* o : GetEngine().FindGameObjectsWithTag(tag)) GetEngine().Destroy(o);
      Step(1);
    }
    Json car = CarState();
    ASSERT_NEAR(car["x"].get<float>(), lanes[lane], 0.1f);
    const float z = car["z"].get<float>();
    for (float x : lanes) {
      Json p = Ask({{"cmd", "project"}, {"x", x}, {"y", 0}, {"z", z + 10}});
      EXPECT_TRUE(p["visible"].get<bool>()) << "lane at " << x << ": " << p.dump();
    }
    Json rear = Ask({{"cmd", "project"}, {"x", lanes[lane]}, {"y", 1}, {"z", z - 4}});
    EXPECT_TRUE(rear["visible"].get<bool>()) << rear.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FramingTest, ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2340}));

// The projection the channel answers with is the drawn camera's: the point it stands on is out
// of sight, the car ahead of it is where the screen shows it.
TEST_F(CameraTest, ProjectAnswersWhereTheDrawnCameraShowsAPoint) {
  StartDriving();
  Step(10);
  Json camera = State()["camera"];
  Json car = CarState();
  Json behind = Ask({{"cmd", "project"}, {"x", camera["x"]}, {"y", camera["y"]}, {"z", camera["z"].get<float>() - 5}});
  EXPECT_FALSE(behind["visible"].get<bool>());
  Json carPoint = Ask({{"cmd", "project"}, {"x", car["x"]}, {"y", 1}, {"z", car["z"]}});
  EXPECT_TRUE(carPoint["visible"].get<bool>());
  const float x = carPoint["screen"][0].get<float>(), y = carPoint["screen"][1].get<float>();
  EXPECT_NEAR(x, 540, 120) << "the chase camera looks down on the car from behind";
  EXPECT_GT(y, 1920 * 0.55f);
  Json bad = Json::parse(channel_->HandleLine(R"({"cmd":"project","x":1,"y":2})"));
  EXPECT_FALSE(bad["ok"].get<bool>());
}

// Every smash kicks the drawn view for a moment: it jolts forward and down, then settles back.
// A player who asked for less motion gets neither the kick nor the nitro shake on screen, while
// the shake's own rule runs on (its time, its jitter of the camera's place).
class KickTest : public CarRunTest {
 protected:
  float DrawnHeight() { return State()["camera"]["y"].get<float>(); }
  void SmashAhead() {
    const int before = Car()->noOfCarSmashed;
    PlaceAhead("Police", 12);
    ASSERT_TRUE(StepUntil([&] { return Car()->noOfCarSmashed > before; }));
  }
};

TEST_F(KickTest, EverySmashKicksTheDrawnViewForAMoment) {
  StartDriving();
  Step(5);
  const float rest = DrawnHeight();
  SmashAhead();
  float lowest = rest;
  for (int i = 0; i < 5; ++i, Step(1)) lowest = std::min(lowest, DrawnHeight());
  EXPECT_LT(lowest, rest - 0.1f);
  Step(10);
  EXPECT_NEAR(DrawnHeight(), rest, 1e-4f);
}

TEST_F(KickTest, LessMotionDrawsNeitherKickNorShake) {
  host_->GetServices().GetPlayerSettings().SetReduceMotion(true);
  StartDriving();
  Step(5);
  const float rest = DrawnHeight();
  Object* camera = GetEngine().FindAny("Main Camera");
  const Vec3 still = camera->transform.LocalPosition();
  CameraShake::shakeDuration = 0.5f;
  SmashAhead();
  bool jittered = false;
  for (int i = 0; i < 8; ++i, Step(1)) {
    EXPECT_NEAR(DrawnHeight(), rest, 1e-4f) << i;
    jittered = jittered || !(camera->transform.LocalPosition() == still);
  }
  EXPECT_TRUE(jittered) << "the shake itself runs as the rule says";
}

}  // namespace
}  // namespace brontor

namespace brontor {
namespace {

// A smash under nitro, the hardest jolt the view takes, as the channel's camera shows it: with
// less motion the drawn camera rides on as smoothly as the car does (not a hair off its height,
// its pace along every axis unbroken from frame to frame); without, it visibly shakes.
class NitroSmashViewTest : public CarRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NitroSmashViewTest, LessMotionKeepsTheDrawnCameraStillOnANitroSmash) {
  const bool lessMotion = GetParam();
  host_->GetServices().GetPlayerSettings().SetReduceMotion(lessMotion);
  StartDriving();
  Step(5);
  TakeNitro();
  ASSERT_TRUE(State()["car"]["boosted"].get<bool>());
  const int before = Car()->noOfCarSmashed;
  PlaceAhead("Police", 12);
  std::vector<Vec3> drawn;
  for (int i = 0; i < 60 && drawn.size() < 12; ++i) {
    Step(1);
    const Json c = State()["camera"];
    if (Car()->noOfCarSmashed > before) drawn.push_back({c["x"].get<float>(), c["y"].get<float>(), c["z"].get<float>()});
  }
  ASSERT_EQ(drawn.size(), 12u) << "the smash came";
  float height = 0, paceChange = 0;
  for (size_t i = 1; i < drawn.size(); ++i) {
    height = std::max(height, std::fabs(drawn[i].y - drawn[0].y));
    if (i < 2) continue;
    const Vec3 change = (drawn[i] - drawn[i - 1]) - (drawn[i - 1] - drawn[i - 2]);
    paceChange = std::max({paceChange, std::fabs(change.x), std::fabs(change.y), std::fabs(change.z)});
  }
  if (lessMotion) {
    EXPECT_LT(height, 1e-4f);
    EXPECT_LT(paceChange, 0.01f);
  } else {
    EXPECT_GT(paceChange, 0.1f) << "the shake shows without the setting";
  }
}

std::string SettingName(const ::testing::TestParamInfo<bool>& setting) {
  return setting.param ? "LessMotion" : "Default";
}
INSTANTIATE_TEST_SUITE_P(Settings, NitroSmashViewTest, ::testing::Values(false, true), SettingName);

}  // namespace
}  // namespace brontor
