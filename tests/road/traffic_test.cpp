/*
 * Tests the traffic on the road: how movers drive, what a contact does, and the ways a car is
 * removed. Car builds a vehicle whose bodies start kinematic, and a throw is recognised by that
 * flag having been cleared. Contacts are made by calling OnTriggerEnter with the other object's
 * collider, from both sides where both matter. Removals are checked by holding a Ref, which turns
 * false once its object is gone, and by running game time to just before and just after the
 * moment.
 */
#include "game/road/ai_car_move_right.h"
#include "game/road/destroy_after_minute.h"
#include "game/road/destroy_cars_horizontal.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "tests/road/road_fixture.h"

namespace brontor::test {
namespace {

class TrafficTest : public RoadFixture {
 protected:
  // A traffic car with a body on its root and one on its model child, as a thrown wreck has.
  Object* Car(float speed, Vec3 at = {}, const std::string& tag = "MainCar", bool withMover = true, bool withBodies = true) {
    Object* car = engine.CreateObject("Car" + std::to_string(++made_));
    car->tag = tag;
    car->transform.SetPosition(at);
    if (withBodies) car->AddComponent<RigidBody>(10.0f, true);
    car->AddComponent<BoxCollider>(Vec3{3.6f, 2.4f, 6}, Vec3{0, 1.2f, 0}, true);
    if (withMover) {
      auto* move = car->AddComponent<AICarMove>();
      move->moveSpeed = speed;
      move->explosionForce = 60;
      move->multiplier = 2;
    }
    Object* model = engine.CreateObject("Model", car);
    if (withBodies) model->AddComponent<RigidBody>(1.0f, true);
    return car;
  }
  static Collider& ColliderOf(Object* o) { return *o->GetComponent<Collider>(); }
  static AICarMove& Mover(Object* o) { return *o->GetComponent<AICarMove>(); }
  // Asks that all bodies, root and model alike, have been freed. An object without bodies counts
  // as both thrown and untouched, so neither helper says anything about a bare car.
  static bool Thrown(Object* o) {
    for (RigidBody* b : o->GetComponentsInChildren<RigidBody>())
      if (b->IsKinematic()) return false;
    return true;
  }
  static bool Untouched(Object* o) {
    for (RigidBody* b : o->GetComponentsInChildren<RigidBody>())
      if (!b->IsKinematic()) return false;
    return true;
  }
  // Both sides of a contact hear of it, as the physics world delivers it.
  void Touch(Object* a, Object* b) {
    // Both objects need an AICarMove, as each one's handler is called in turn.
    Mover(a).OnTriggerEnter(ColliderOf(b));
    Mover(b).OnTriggerEnter(ColliderOf(a));
  }
  int made_ = 0;
};

TEST_F(TrafficTest, AFasterCarThrowsTheSlowerOneAndDrivesOn) {
  Object* fast = Car(20, {0, 0, 0});
  Object* slow = Car(10, {0, 0, 5});
  Ref<Object> fastRef = fast, slowRef = slow;
  Touch(fast, slow);
  EXPECT_TRUE(Thrown(slow));
  EXPECT_TRUE(Untouched(fast));
  // The faster car's handler takes the slower car's top object after one second.
  RunGameSeconds(0.75f);
  EXPECT_TRUE(slowRef);
  RunGameSeconds(0.5f);
  EXPECT_FALSE(slowRef);
  RunGameSeconds(3);
  EXPECT_TRUE(fastRef);
}

TEST_F(TrafficTest, EqualSpeedsThrowBothAndEachLeavesAfterTwoSeconds) {
  Object* a = Car(15, {0, 0, 0});
  Object* b = Car(15, {0, 0, 5});
  Ref<Object> aRef = a, bRef = b;
  Touch(a, b);
  EXPECT_TRUE(Thrown(a));
  EXPECT_TRUE(Thrown(b));
  RunGameSeconds(1.75f);
  EXPECT_TRUE(aRef);
  EXPECT_TRUE(bRef);
  RunGameSeconds(0.5f);
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(bRef);
}

TEST_F(TrafficTest, ContactsAreIgnoredFarFromTheCameraOrWithOtherKindsOfObject) {
  // The scene's camera, found by its component as the rig's camera is.
  Object* camera = engine.CreateObject("Main Camera");
  camera->AddComponent<Camera>();
  struct Case {
    const char* what;
    float cameraDistance;
    const char* otherTag;
    bool otherHasMover;
    bool thrown;
  };
  // The distance runs from the camera to the car whose handler is called: in the first case the
  // other car is 155 units away and is still thrown. 150 itself counts as near.
  const Case cases[] = {
      {"at 150 units", 150, "MainCar", true, true},
      {"at 151 units", 151, "MainCar", true, false},
      {"an obstacle", 10, "Obstacle", true, false},
      {"a car without mover", 10, "MainCar", false, false},
  };
  std::vector<Ref<Object>> spared;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* fast = Car(20, {0, 0, 1000});
    Object* slow = Car(10, {0, 0, 1005}, c.otherTag, c.otherHasMover);
    camera->transform.SetPosition({0, 0, 1000 - c.cameraDistance});
    // Calls the one handler directly, since Touch would need a mover on the other object too.
    Mover(fast).OnTriggerEnter(ColliderOf(slow));
    EXPECT_EQ(Thrown(slow), c.thrown);
    EXPECT_TRUE(Untouched(fast));
    if (!c.thrown) spared.push_back(slow);
  }
  // Ignored contacts schedule no removal either.
  RunGameSeconds(3);
  for (const Ref<Object>& o : spared) EXPECT_TRUE(o);
}

TEST_F(TrafficTest, ACarWithoutBodiesIsNeitherThrownNorRemoved) {
  Object* fast = Car(20);
  Object* bare = Car(10, {0, 0, 5}, "MainCar", true, false);
  Ref<Object> bareRef = bare;
  Mover(fast).OnTriggerEnter(ColliderOf(bare));
  RunGameSeconds(3);
  // Thrown would hold for a car with no bodies, so the test looks at removal instead.
  EXPECT_TRUE(bareRef);
}

TEST_F(TrafficTest, ACarLeavesOnlyWhenMoreThan50UnitsBehindThePlayer) {
  Object* player = engine.CreateObject("Player");
  player->tag = "Player";
  // The player stands 5 units to the side, so atLimit is about 50.25 away in a straight line yet
  // stays: the distance counts along z, where it is exactly 50. The other car is 50.01 behind and
  // goes.
  player->transform.SetPosition({5, 0, 100});
  Ref<Object> atLimit = Car(0, {0, 0, 50});
  Ref<Object> beyond = Car(0, {0, 0, 49.99f});
  RunGameSeconds(0.5f);
  EXPECT_TRUE(atLimit);
  EXPECT_FALSE(beyond);
}

TEST_F(TrafficTest, MoversDriveAlongTheirOwnAxes) {
  Object* ahead = Car(10);
  Object* back = Car(-10, {20, 0, 0});
  Object* turned = Car(10, {40, 0, 0});
  // A quarter turn about y points the car's forward along +x, so 10 units take it from x 40 to 50.
  turned->transform.SetEulerAngles({0, 90, 0});
  Object* cross = engine.CreateObject("Cross");
  cross->AddComponent<AICarMoveRight>()->moveSpeed = 5;
  Object* truck = engine.CreateObject("Truck");
  truck->AddComponent<AITruckMove>()->moveSpeed = -8;
  RunGameSeconds(1);
  auto near = [](Vec3 a, Vec3 b) { return Distance(a, b) < 0.05f; };
  EXPECT_TRUE(near(ahead->transform.Position(), {0, 0, 10}));
  EXPECT_TRUE(near(back->transform.Position(), {20, 0, -10}));
  EXPECT_TRUE(near(turned->transform.Position(), {50, 0, 0}));
  EXPECT_TRUE(near(cross->transform.Position(), {5, 0, 0}));
  EXPECT_TRUE(near(truck->transform.Position(), {0, 0, -8}));
}

TEST_F(TrafficTest, ATruckShovesOnlyKnockableObjectsAndOnlyTheirOwnBody) {
  Object* truck = engine.CreateObject("Truck");
  truck->tag = "Truck";
  auto* mover = truck->AddComponent<AITruckMove>();
  mover->explosionForce = 100;
  mover->multiplier = 2;
  Object* car = Car(10, {0, 0, 5});
  // The car's MainCar tag keeps it out of the truck's reach; the crate below carries the tag Car.
  mover->OnTriggerEnter(ColliderOf(car));
  EXPECT_TRUE(Untouched(car));

  Object* crate = engine.CreateObject("CrateHolder");
  crate->AddComponent<RigidBody>(5.0f, true);
  Object* knock = engine.CreateObject("Crate", crate);
  knock->tag = "Car";
  knock->AddComponent<RigidBody>(5.0f, true);
  knock->AddComponent<BoxCollider>(Vec3{2, 2, 2}, Vec3{}, true);
  Ref<Object> knockRef = knock, holderRef = crate;
  mover->OnTriggerEnter(ColliderOf(knock));
  EXPECT_FALSE(knock->GetComponent<RigidBody>()->IsKinematic());
  // A car's contact frees bodies throughout the other car and removes its top object. The truck's
  // acts on the struck object alone: the holder above it keeps its kinematic body and stays.
  EXPECT_TRUE(crate->GetComponent<RigidBody>()->IsKinematic());
  RunGameSeconds(1.75f);
  EXPECT_TRUE(knockRef);
  RunGameSeconds(0.5f);
  EXPECT_FALSE(knockRef);
  EXPECT_TRUE(holderRef);
}

TEST_F(TrafficTest, TheCrossingRoadIsClearedOfItsOwnCarsOnlyByThePlayer) {
  Object* road = engine.CreateObject("HorizontalRoad");
  Ref<Object> car1 = engine.CreateObject("Car1", road);
  car1->tag = "MainCar";
  // Two things have to survive: a direct child with another tag, and a MainCar one level further
  // down. car2 comes after them, so the clearing has to go on past a child it spares.
  Ref<Object> prop = engine.CreateObject("Prop", road);
  prop->tag = "Car";
  Ref<Object> nested = engine.CreateObject("Nested", prop.Get());
  nested->tag = "MainCar";
  Ref<Object> car2 = engine.CreateObject("Car2", road);
  car2->tag = "MainCar";
  Object* trigger = engine.CreateObject("Trigger");
  auto* clear = trigger->AddComponent<DestroyCarsHorizontal>();
  clear->HorizontalRoad = road;

  // A car's entry leaves the road as it is. car1 and car2 have no mover, so their later removal
  // comes from the trigger.
  Object* other = Car(10);
  clear->OnTriggerEnter(ColliderOf(other));
  RunGameSeconds(0.25f);
  EXPECT_TRUE(car1 && car2);

  Object* player = Car(0, {0, 0, -500}, "Player", false);
  clear->OnTriggerEnter(ColliderOf(player));
  RunGameSeconds(0.25f);
  EXPECT_FALSE(car1);
  EXPECT_FALSE(car2);
  EXPECT_TRUE(prop);
  EXPECT_TRUE(nested);
}

TEST_F(TrafficTest, DestroyAfterMinuteEndsItsObjectSixtySecondsAfterStart) {
  Ref<Object> o = engine.CreateObject("Wreck");
  o->AddComponent<DestroyAfterMinute>();
  // 59.5 s and then 60.5 s straddle the sixty-second life.
  RunGameSeconds(59.5f);
  EXPECT_TRUE(o);
  RunGameSeconds(1);
  EXPECT_FALSE(o);
}

}  // namespace
}  // namespace brontor::test
