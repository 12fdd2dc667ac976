#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

// Drives along +z in the physics steps, as the car and the traffic do; optionally turns too.
class Driver : public ComponentT<Driver> {
 public:
  float speed = 45;
  float turnPerStep = 0;
  void FixedUpdate() override {
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + Vec3{0, 0, speed * GetEngine().time.fixedDeltaTime});
    if (turnPerStep != 0) t.Rotate({0, turnPerStep, 0});
  }
};

// What drawing does every frame: keeps the object and reads where it is drawn.
class DrawnPosesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    engine.time.fixedDeltaTime = 0.02f;
    engine.time.timeScale = 2;
    engine.LoadSceneNow();
  }
  Object* Moving(float speed = 45) {
    Object* o = engine.CreateObject("mover");
    o->AddComponent<Driver>()->speed = speed;
    return o;
  }
  DrawnPoses::Pose DrawFrame(const Object& o, float seconds) {
    engine.RunFrame(seconds);
    engine.drawnPoses.Keep(o);
    return engine.drawnPoses.Of(o);
  }
  Engine engine;
};

// However many steps a frame runs (3 or 4 at 30 frames a second, 1 or 2 at 60, and so on), a
// steady drive is drawn moving the same distance every frame, one step behind the stepped pose.
TEST_F(DrawnPosesTest, ASteadyDriveIsDrawnMovingEvenlyAtAnyFrameRate) {
  for (float frame : {1.0f / 30, 1.0f / 60, 1.0f / 45, 1.0f / 24}) {
    SCOPED_TRACE(frame);
    Object* o = Moving();
    std::vector<float> drawn, stepped;
    for (int i = 0; i < 40; ++i) {
      drawn.push_back(DrawFrame(*o, frame).position.z);
      stepped.push_back(o->transform.Position().z);
    }
    std::vector<float> moves, steppedMoves;
    for (size_t i = 5; i < drawn.size(); ++i) {
      moves.push_back(drawn[i] - drawn[i - 1]);
      steppedMoves.push_back(stepped[i] - stepped[i - 1]);
    }
    const auto [least, most] = std::minmax_element(moves.begin(), moves.end());
    EXPECT_NEAR(*least, 45 * 2 * frame, 1e-3);
    EXPECT_LE(*most / *least, 1.05f);
    const auto [steppedLeast, steppedMost] = std::minmax_element(steppedMoves.begin(), steppedMoves.end());
    EXPECT_GT(*steppedMost / *steppedLeast, 1.2f) << "the stepped poses are what judders";
    EXPECT_LE(o->transform.Position().z - drawn.back(), 45 * 0.02f + 1e-3) << "at most one step behind";
    engine.Destroy(o);
  }
}

TEST_F(DrawnPosesTest, TurnsAreDrawnBetweenTheStepsToo) {
  Object* o = Moving(0);
  o->GetComponent<Driver>()->turnPerStep = 3;
  std::vector<float> yaw;
  for (int i = 0; i < 20; ++i) yaw.push_back(DrawFrame(*o, 1.0f / 30).rotation.EulerAngles().y);
  for (size_t i = 5; i < yaw.size(); ++i) EXPECT_NEAR(yaw[i] - yaw[i - 1], 3 * 2 / 0.02f / 30, 0.05f) << i;
}

// What leaps (a road section sent ahead), what is new (a copy just placed) and what comes back
// after being hidden are drawn where they stand, never on the way from where they were.
TEST_F(DrawnPosesTest, LeapsNewObjectsAndReturnsAreDrawnWhereTheyStand) {
  Object* o = Moving();
  for (int i = 0; i < 5; ++i) DrawFrame(*o, 1.0f / 30);
  class Leaper : public ComponentT<Leaper> {
   public:
    void FixedUpdate() override { GetTransform().Translate({0, 0, 1000}); }
  };
  auto* leap = o->AddComponent<Leaper>();
  DrawnPoses::Pose p = DrawFrame(*o, 0.02f);
  EXPECT_EQ(p.position, o->transform.Position());
  leap->SetEnabled(false);

  Object* fresh = Moving();
  p = DrawFrame(*fresh, 1.0f / 30);
  EXPECT_EQ(p.position, fresh->transform.Position()) << "first drawn frame";

  for (int i = 0; i < 3; ++i) DrawFrame(*fresh, 1.0f / 30);
  // Hidden for a frame and shown a little further on, while time stands still: no step runs to
  // tell where it was.
  engine.time.timeScale = 0;
  engine.RunFrame(1.0f / 30);
  fresh->transform.Translate({0, 0, 5});
  p = DrawFrame(*fresh, 1.0f / 30);
  EXPECT_EQ(p.position, fresh->transform.Position());
}

// Moves made in the frame step (a camera's shake, a spinning pickup) are drawn as they are.
TEST_F(DrawnPosesTest, WhatTheFrameStepMovesIsDrawnAsItStands) {
  class Spinner : public ComponentT<Spinner> {
   public:
    void Update() override { GetTransform().Translate({1, 0, 0}); }
  };
  Object* o = engine.CreateObject("spinner");
  o->AddComponent<Spinner>();
  for (int i = 0; i < 5; ++i) {
    DrawnPoses::Pose p = DrawFrame(*o, 1.0f / 30);
    EXPECT_EQ(p.position, o->transform.Position());
  }
}

}  // namespace
}  // namespace brontor
