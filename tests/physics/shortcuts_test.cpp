// The world's shortcuts past Bullet's own way of doing things, each held against that way: the
// same scene stepped both ways moves every body to the same bits and reports the same contacts.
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

TEST(PhysicsShortcuts, TriggerBoxesLeftOffTheGroundChangeNothing) {
  Log::SetQuiet(true);
  PhysicsSettings plain;
  plain.skipTriggersOnGround = false;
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

}  // namespace
}  // namespace brontor::physics_test
