// The world's shortcuts past Bullet's own way of doing things, each held against that way: the
// same scene stepped both ways moves every body to the same bits and reports the same contacts.
#include <cmath>
#include <cstring>

#include "tests/physics/physics_fixture.h"

namespace brontor::physics_test {
namespace {

bool SameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Quat a, Quat b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A smashed car's part as the game throws it: a trigger box with a solid core, on a body of its
// own; a car moved by position drives through where it lands, and a solid block stands there.
struct ThrownPart {
  explicit ThrownPart(PhysicsSettings settings) {
    physics = PhysicsWorld::Install(engine, settings);
    engine.SetSceneBuilder([this](Engine& e) {
      part = e.CreateObject("Part");
      part->transform.SetPosition({0, 3, 0});
      part->AddComponent<RigidBody>(1.0f, false);
      part->AddComponent<BoxCollider>(Vec3{2, 1, 4}, Vec3{}, true);
      part->AddComponent<BoxCollider>(Vec3{1.2f, 0.6f, 2.4f}, Vec3{}, false);
      part->AddComponent<ContactLog>();
      car = e.CreateObject("Car");
      car->transform.SetPosition({1, 0.5f, -30});
      car->AddComponent<RigidBody>(1.0f, true);
      car->AddComponent<BoxCollider>(Vec3{2, 1, 4}, Vec3{}, true);
      car->AddComponent<Mover>(Vec3{0, 0, 15});
      car->AddComponent<ContactLog>();
      Object* block = e.CreateObject("Block");
      block->transform.SetPosition({-1.5f, 0.5f, 6});
      block->AddComponent<BoxCollider>(Vec3{1, 1, 1});
    });
    engine.LoadSceneNow();
    part->GetComponent<RigidBody>()->AddExplosionImpulse(8, {0.5f, 2, -1}, 6, 1);
  }
  void Frame() { engine.RunFrame(1.0f / 30.0f); }

  Engine engine;
  std::unique_ptr<PhysicsWorld> physics;
  Object* part = nullptr;
  Object* car = nullptr;
};

// The trigger box left off the ground, and no look ahead for bodies to sweep.
TEST(PhysicsShortcuts, ALandingPartMovesToTheBitAsBulletWouldMoveIt) {
  Log::SetQuiet(true);
  PhysicsSettings plain;
  plain.shortcuts = false;
  ThrownPart fast(PhysicsSettings{}), slow(plain);
  for (int frame = 0; frame < 150; ++frame) {
    fast.Frame();
    slow.Frame();
    ASSERT_TRUE(SameBits(fast.part->transform.Position(), slow.part->transform.Position())) << "frame " << frame;
    ASSERT_TRUE(SameBits(fast.part->transform.Rotation(), slow.part->transform.Rotation())) << "frame " << frame;
  }
  EXPECT_LT(fast.part->transform.Position().y, 1.5f) << "the part came down and rests on its core";
  EXPECT_GT(fast.part->transform.Position().y, 0.2f);
  EXPECT_EQ(fast.part->GetComponent<ContactLog>()->seen, slow.part->GetComponent<ContactLog>()->seen);
  EXPECT_EQ(fast.car->GetComponent<ContactLog>()->seen, slow.car->GetComponent<ContactLog>()->seen);
  EXPECT_FALSE(fast.car->GetComponent<ContactLog>()->seen.empty()) << "the car drove through the part";
}

// Moves and turns its object by a script of steps, the same for every copy: on, faster, up and
// down, turning, and now and then standing still for a step. It never moves across (x), so copies
// side by side move by the same bits.
class Scripted : public ComponentT<Scripted> {
 public:
  void FixedUpdate() override {
    ++step;
    if (step % 7 == 0) return;
    Transform& t = GetTransform();
    const float s = static_cast<float>(step);
    t.SetLocalPosition(t.LocalPosition() + Vec3{0, 0.001f * std::sin(s), 0.002f + 0.00001f * s});
    if (step % 5 < 2) t.SetLocalRotation(t.LocalRotation() * Quat::Euler({0, 3, 0}));
  }
  int step = 0;
};

// A car's velocity is worked out only when something asks for it. One car beside a wreck, which
// Bullet's world holds and gives its velocity at every step, and one far away, asked only now and
// then, move alike: whenever the far one is asked, it reads what the near one had at that step.
TEST_F(PhysicsTest, AVelocityWorkedOutWhenAskedIsTheOneOfItsStep) {
  Load([](Engine& e) {
    Box(e, "Wreck", {0, 0.5f, 0}, Kind::Dynamic, false, {1, 1, 4});
    Box(e, "Near", {1.2f, 0.5f, 0}, Kind::Kinematic, true, {1, 1, 1})->AddComponent<Scripted>();
    Box(e, "Far", {500, 0.5f, 0}, Kind::Kinematic, true, {1, 1, 1})->AddComponent<Scripted>();
  });
  RigidBody* near = engine.FindAny("Near")->GetComponent<RigidBody>();
  RigidBody* far = engine.FindAny("Far")->GetComponent<RigidBody>();
  int asked = 0, turning = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Frames(1);
    const Vec3 v = near->Velocity(), w = near->AngularVelocity();
    if (frame % 4 != 3) continue;
    ++asked;
    turning += w != Vec3{};
    EXPECT_TRUE(SameBits(far->Velocity(), v)) << "frame " << frame;
    EXPECT_TRUE(SameBits(far->AngularVelocity(), w)) << "frame " << frame;
  }
  EXPECT_GT(turning, 0);
  EXPECT_LT(turning, asked);
}

}  // namespace
}  // namespace brontor::physics_test
