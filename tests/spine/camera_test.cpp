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
