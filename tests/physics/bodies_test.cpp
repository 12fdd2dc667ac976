/*
 * Tests how rigid bodies react to impulses, blasts, switches between kinematic and dynamic, and
 * changes to their colliders. ExplosionImpulse is first checked alone as a pure function, then
 * used as the expected value for blasts on bodies in a running world. The fixture tests build a
 * scene, advance it by Seconds or Frames, and look objects up again by name to read their
 * transform, velocity or contact log. Expected positions follow from box sizes, with the ground at
 * y = 0.
 */
#include "platform/physics/explosion.h"
#include "tests/physics/physics_fixture.h"

namespace brontor::physics_test {
namespace {

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(Vec3 a, Vec3 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Floating dynamic boxes, so that impulses are the only thing acting on them.
Object* FloatingBody(Engine& e, const char* name, Vec3 position, float mass) {
  Object* o = e.CreateObject(name);
  o->transform.SetPosition(position);
  // The false makes the body dynamic; a kinematic one would ignore the impulses these tests apply.
  auto* rb = o->AddComponent<RigidBody>(mass, false);
  rb->useGravity = false;
  o->AddComponent<BoxCollider>(Vec3{1, 1, 1});
  return o;
}

TEST_F(PhysicsTest, AnImpulseChangesVelocityByImpulseOverMass) {
  Load([](Engine& e) { FloatingBody(e, "Wreck", {0, 10, 0}, 2.5f); });
  RigidBody* rb = engine.FindAny("Wreck")->GetComponent<RigidBody>();
  rb->AddImpulse({5, 10, -2.5f});
  // 5, 10 and -2.5 divided by the mass of 2.5 give 2, 4 and -1.
  ExpectNear(rb->Velocity(), {2, 4, -1}, 1e-5f);
  Seconds(1);  // no gravity, no drag: it keeps going
  // One second at that velocity from (0, 10, 0) ends at (2, 14, -1). The wider tolerance leaves
  // room for the time being cut into steps.
  ExpectNear(engine.FindAny("Wreck")->transform.Position(), {2, 14, -1}, 0.1f);
}

struct BlastCase {
  float distance;     // from the blast centre, straight along +x
  float expectedSize;  // strength 100, radius 10
};
class ExplosionFalloffTest : public ::testing::TestWithParam<BlastCase> {};

// The size follows strength * (1 - distance / radius): at distance 0.5 that is 100 * 0.95 = 95,
// and at 9 it is 10.
TEST_P(ExplosionFalloffTest, FallsOffLinearlyAndIsZeroPastTheRadius) {
  Vec3 j = ExplosionImpulse({GetParam().distance, 0, 0}, 100, {0, 0, 0}, 10, 0);
  EXPECT_NEAR(j.Length(), GetParam().expectedSize, 1e-3f);
  // A zero impulse has no direction to compare.
  if (GetParam().expectedSize > 0) ExpectNear(j.Normalized(), {1, 0, 0}, 1e-5f);
}
// 10 and 10.01 sit on and just past the radius, where the push must be zero and not turn negative.
INSTANTIATE_TEST_SUITE_P(Distances, ExplosionFalloffTest,
                         ::testing::Values(BlastCase{0.5f, 95}, BlastCase{5, 50}, BlastCase{9, 10}, BlastCase{10, 0},
                                           BlastCase{10.01f, 0}, BlastCase{50, 0}));

TEST(ExplosionImpulse, TheUpwardModifierLowersTheBlastPointSoThePushLifts) {
  // Body 3 to the side, blast point 4 below the centre: direction (3, 4, 0) / 5.
  Vec3 j = ExplosionImpulse({3, 0, 0}, 10, {0, 0, 0}, 6, 4);
  // The body is 3 from the real centre, so the fall-off is 1 - 3 / 6 = 0.5. The size is then 5 and
  // the impulse (3, 4, 0).
  ExpectNear(j, Vec3{3, 4, 0} / 5 * (10 * 0.5f), 1e-4f);
  // The fall-off still counts from the centre itself, not the lowered point.
  EXPECT_EQ(ExplosionImpulse({0, 0, 7}, 10, {0, 0, 0}, 6, 4), Vec3{});
  // A radius of zero must give no push instead of a division by zero.
  EXPECT_EQ(ExplosionImpulse({0, 0, 1}, 10, {0, 0, 0}, 0, 0), Vec3{});
}

TEST_F(PhysicsTest, ABlastOnABodyChangesItsVelocityByTheBlastImpulseOverMass) {
  Load([](Engine& e) {
    FloatingBody(e, "Near", {2, 10, 0}, 2.0f);
    FloatingBody(e, "Far", {0, 10, 30}, 2.0f);
  });
  for (const char* name : {"Near", "Far"}) {
    RigidBody* rb = engine.FindAny(name)->GetComponent<RigidBody>();
    rb->AddExplosionImpulse(40, {0, 10, 0}, 8, 1);
    // Reading the position after the impulse is fine, because no step has run and the body has not
    // moved yet. For Near, 2 away from a blast of radius 8, the impulse is 40 * 0.75 = 30 and the
    // speed 15.
    Vec3 expected = ExplosionImpulse(rb->Position(), 40, {0, 10, 0}, 8, 1) / 2.0f;
    ExpectNear(rb->Velocity(), expected, 1e-4f);
  }
  // Makes sure the comparison above was not between two zero vectors.
  EXPECT_GT(engine.FindAny("Near")->GetComponent<RigidBody>()->Velocity().Length(), 1);
  EXPECT_GT(engine.FindAny("Near")->GetComponent<RigidBody>()->AngularVelocity().Length(), 0);
  // Far is 30 away, well outside the radius of 8, so its velocity must stay exactly zero.
  EXPECT_EQ(engine.FindAny("Far")->GetComponent<RigidBody>()->Velocity(), Vec3{});
}

TEST_F(PhysicsTest, AKinematicBodyIgnoresImpulsesAndFollowsItsTransform) {
  Load([](Engine& e) { Box(e, "Car", {0, 3, 0}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 10}); });
  RigidBody* rb = engine.FindAny("Car")->GetComponent<RigidBody>();
  // If this had any effect, the body would leave y = 3, which the position check below would
  // catch.
  rb->AddImpulse({0, 100, 0});
  Seconds(1);
  ExpectNear(engine.FindAny("Car")->transform.Position(), {0, 3, 10}, 0.4f);
  EXPECT_NEAR(rb->Velocity().z, 10, 0.01f);  // derived from its moves
}

TEST_F(PhysicsTest, ABodySwitchedToDynamicKeepsItsPlaceThenFallsAndTumbles) {
  Load([](Engine& e) {
    Object* car = Box(e, "Car", {0, 3, 0}, Kind::Kinematic, false, {2, 1, 4});
    car->AddComponent<Mover>(Vec3{0, 0, 20});
  });
  Seconds(1);
  Object* car = engine.FindAny("Car");
  RigidBody* rb = car->GetComponent<RigidBody>();
  // The Mover has to stop first, or it would go on driving the transform after the body turns
  // dynamic.
  car->GetComponent<Mover>()->SetEnabled(false);
  Vec3 before = car->transform.Position();
  rb->SetKinematic(false);
  EXPECT_FALSE(rb->IsKinematic());
  ExpectNear(rb->Position(), before, 1e-5f);
  // The speed of 20 derived from the earlier moves must not carry over into the dynamic body.
  EXPECT_EQ(rb->Velocity(), Vec3{});
  rb->AddExplosionImpulse(30, before + Vec3{1, -0.5f, -2}, 6, 1);
  Frames(1);
  // A single frame may move the car only slightly; a larger jump would mean it restarted from an
  // outdated position.
  EXPECT_LT(Distance(car->transform.Position(), before), 0.5f);
  Seconds(4);
  Vec3 after = car->transform.Position();
  // The box is 2 by 1 by 4, so its centre rests at 0.5 when flat, 1 on its side and 2 on its end,
  // all below this limit.
  EXPECT_LT(after.y, 2.5f);   // came down onto the ground
  EXPECT_GT(after.y, 0.4f);   // and did not sink through it
  Quat r = car->transform.Rotation();
  // w is 1 without rotation; below 0.999 the car has turned by more than about 5 degrees.
  EXPECT_LT(std::fabs(r.w), 0.999f) << "it turned while thrown";
}

// The box starts as a trigger. It may be made solid before the first step, and that alone decides
// whether the ground stops it.
struct WreckCase {
  bool switchedSolid;
  bool restsOnGround;
};
class WreckTest : public PhysicsTest, public ::testing::WithParamInterface<WreckCase> {};

TEST_P(WreckTest, OnlyASolidWreckRestsOnTheGround) {
  Load([](Engine& e) { Box(e, "Wreck", {0, 2, 0}, Kind::Dynamic, /*trigger*/ true, {1, 1, 1}); });
  if (GetParam().switchedSolid) engine.FindAny("Wreck")->GetComponent<BoxCollider>()->SetTrigger(false);
  Seconds(3);
  float y = engine.FindAny("Wreck")->transform.Position().y;
  if (GetParam().restsOnGround)
    EXPECT_NEAR(y, 0.5f, 0.05f);
  else
    EXPECT_LT(y, -5);
}
INSTANTIATE_TEST_SUITE_P(Triggers, WreckTest, ::testing::Values(WreckCase{false, false}, WreckCase{true, true}));

TEST_F(PhysicsTest, ABodysColliderChildrenAndScaleMakeItsShape) {
  Load([](Engine& e) {
    // Two boxes under one body, the lower one 1 below the body's origin, scaled 2 by the body.
    Object* wreck = e.CreateObject("Wreck");
    wreck->transform.SetPosition({0, 5, 0});
    wreck->transform.SetLocalScale({2, 2, 2});
    wreck->AddComponent<RigidBody>(1.0f, false);
    e.CreateObject("Top", wreck)->AddComponent<BoxCollider>(Vec3{1, 1, 1});
    Object* low = e.CreateObject("Low", wreck);
    low->transform.SetLocalPosition({0, -1, 0});
    low->AddComponent<BoxCollider>(Vec3{1, 1, 1});
    // A trigger child further down holds nothing up.
    e.CreateObject("Sensor", wreck)->AddComponent<BoxCollider>(Vec3{1, 1, 1}, Vec3{0, -3, 0}, true);
  });
  // Allows for the drop from y = 5 to 3 and for settling to sleep. If the trigger counted, the
  // shape would reach (3 + 0.5) * 2 = 7 below the origin.
  Seconds(4);
  // The low box's bottom is 1 + 0.5 below the origin, scaled 2: it rests 3 above the ground.
  EXPECT_NEAR(engine.FindAny("Wreck")->transform.Position().y, 3.0f, 0.05f);
  EXPECT_TRUE(engine.FindAny("Wreck")->GetComponent<RigidBody>()->IsSleeping());
}

TEST_F(PhysicsTest, ABodySwitchedOffHandsItsCollidersToTheWorldAsScenery) {
  Load([](Engine& e) {
    Object* car = Box(e, "Car", {0, 0.5f, 0}, Kind::Kinematic, true);
    (void)car;
    Box(e, "Probe", {0, 0.5f, 10}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, -20});
  });
  engine.FindAny("Car")->GetComponent<RigidBody>()->SetEnabled(false);
  // Only the probe's body is left, although the car's collider stays in the world.
  EXPECT_EQ(physics->BodyCount(), 1);
  Seconds(1);
  // Scenery still reports to a moving body, so the probe meets the car's trigger as before.
  EXPECT_EQ(Seen("Probe"), std::vector<std::string>{"trigger:Car"});
  EXPECT_EQ(engine.FindAny("Car")->GetComponent<BoxCollider>()->AttachedRigidBody(), nullptr);
}

TEST_F(PhysicsTest, InstallingAfterTheSceneLoadedPicksUpWhatIsThere) {
  engine.SetSceneBuilder([](Engine& e) {
    Box(e, "Car", {0, 0.5f, 0}, Kind::Kinematic);
    Box(e, "Gate", {0, 0.5f, 0}, Kind::Scenery, true);
  });
  // The scene is loaded before the world is installed, so Install has to find the existing bodies
  // and colliders itself.
  engine.LoadSceneNow();
  physics = PhysicsWorld::Install(engine);
  EXPECT_EQ(physics->BodyCount(), 1);
  // The gate adds a collider but no body, hence two colliders and one body.
  EXPECT_EQ(physics->ColliderCount(), 2);
  Frames(1);
  // The two boxes overlap from the start, so one frame is enough for the enter event.
  EXPECT_EQ(Seen("Car"), std::vector<std::string>{"trigger:Gate"});
}

}  // namespace
}  // namespace brontor::physics_test
