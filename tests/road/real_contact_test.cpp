#include "game/road/cars_generator.h"
#include "game/scene/road/road_sets.h"
#include "game/scene/road/traffic_templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "tests/road/road_fixture.h"

namespace brontor::test {
namespace {

// Drives its object along +z like the player's car, moved by position.
class Driver : public ComponentT<Driver> {
 public:
  float speed = 45;
  void FixedUpdate() override { GetTransform().Translate({0, 0, speed * GetEngine().time.fixedDeltaTime}); }
};

// The same checks as the direct handler calls, with the contacts found by the physics world.
class RealContactTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    physics = PhysicsWorld::Install(engine);
    templates = BuildTrafficTemplates(engine);
  }
  Object* Place(Object* original, Vec3 at) { return engine.Instantiate(*original, at, Quat::Identity()); }
  Object* MakePlayer(Vec3 at) {
    Object* player = engine.CreateObject("PlayerCar");
    player->tag = "Player";
    player->transform.SetPosition(at);
    player->AddComponent<RigidBody>(100.0f, true);
    player->AddComponent<BoxCollider>(Vec3{3.6f, 2.4f, 7}, Vec3{0, 1.2f, 0}, true);
    player->AddComponent<Driver>();
    return player;
  }

  std::unique_ptr<PhysicsWorld> physics;
  RoadTemplates templates;
};

TEST_F(RealContactTest, AFormulaCarCatchingACompactThrowsItOffTheRoad) {
  Ref<Object> formula = Place(templates.Cars[19], {5, 0, 0});
  Ref<Object> compact = Place(templates.Cars[0], {5, 0, 12});
  RunGameSeconds(1);
  // Caught within the first second (the gap closes at about 18 units per second).
  ASSERT_TRUE(compact);
  EXPECT_FALSE(compact->GetComponent<RigidBody>()->IsKinematic());
  EXPECT_TRUE(formula->GetComponent<RigidBody>()->IsKinematic());
  RunGameSeconds(1.5f);
  EXPECT_FALSE(compact);
  EXPECT_TRUE(formula);
}

TEST_F(RealContactTest, ATruckShovesAKnockableObjectItDrivesInto) {
  Object* truck = Place(templates.Cars[23], {-5, 0, 0});
  Object* crate = engine.CreateObject("Crate");
  crate->tag = "Car";
  crate->transform.SetPosition({-5, 0, 14});
  crate->AddComponent<RigidBody>(5.0f, true);
  crate->AddComponent<BoxCollider>(Vec3{2, 2, 2}, Vec3{0, 1, 0}, true);
  Ref<Object> crateRef = crate;
  RunGameSeconds(1);
  ASSERT_TRUE(crateRef);
  EXPECT_FALSE(crate->GetComponent<RigidBody>()->IsKinematic());
  EXPECT_TRUE(truck->GetComponent<RigidBody>()->IsKinematic());
  RunGameSeconds(2.5f);
  EXPECT_FALSE(crateRef);
}

TEST_F(RealContactTest, DrivingThroughTheSectionsLeapfrogsAndFillsThem) {
  GlobalVariables::level = 12;
  RoadSetParts parts = BuildRoadSet(engine, 2, templates);
  parts.roadSet->SetActive(true);
  Object* player = MakePlayer({5, 0, 0});
  SpawnRunStartSegments(*parts.roadSet);
  // Past the first section's triggers: the second section is filled where it stands.
  RunGameSeconds(7);
  ASSERT_GT(player->transform.Position().z, 300);
  EXPECT_FLOAT_EQ(parts.section2->transform.Position().z, 1000);
  auto* fill1 = parts.section1->Find("Triggers/CarsGenerator")->GetComponent<CarsGenerator>();
  EXPECT_EQ(fill1->count, 1);
  // Past the second section's triggers: the first section jumps ahead to 2000.
  RunGameSeconds(21);
  ASSERT_GT(player->transform.Position().z, 1260);
  EXPECT_FLOAT_EQ(parts.section1->transform.Position().z, 2000);
  EXPECT_EQ(parts.section2->Find("Triggers/CarsGenerator")->GetComponent<CarsGenerator>()->count, 1);
  int ahead = 0;
  for (Object* o : engine.AllObjects())
    if (!o->Parent() && o->name.ends_with("(Clone)") && o->transform.Position().z > 2000) ++ahead;
  EXPECT_GE(ahead, 18);
}

}  // namespace
}  // namespace brontor::test
