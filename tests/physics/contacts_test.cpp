/*
 * Tests which overlaps the physics world reports, to whom, how often and in what order. Scenes are
 * made of boxes that are kinematic, dynamic or bodiless scenery, and a Mover drives some of them
 * at a steady velocity. A ContactLog records events as "trigger:" or "solid:" plus the other
 * object's name, and Seen returns that list for an object. Time only passes through Seconds and
 * Frames, so changes made between those calls take effect together in the next step.
 */
#include "tests/physics/physics_fixture.h"

namespace brontor::physics_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(PhysicsTest, KinematicCarDrivingThroughATriggerGetsExactlyOneEnter) {
  Load([](Engine& e) {
    Object* car = Box(e, "Car", {0, 0.5f, 0}, Kind::Kinematic);
    car->AddComponent<Mover>(Vec3{0, 0, 20});
    Box(e, "Gate", {0, 0.5f, 20}, Kind::Scenery, /*trigger*/ true, {10, 2, 1});
  });
  // Three seconds at 20 units per second carry the car to z = 60, so it enters and leaves the gate
  // at 20. The steps spent inside must not add events.
  Seconds(3);  // through the gate and well past it
  EXPECT_EQ(Seen("Car"), Strings{"trigger:Gate"});
  EXPECT_EQ(Seen("Gate"), Strings{"trigger:Car"});
  EXPECT_GT(engine.FindAny("Car")->transform.Position().z, 50);
}

TEST_F(PhysicsTest, TwoSolidKinematicBodiesReportASolidContactToBothSides) {
  Load([](Engine& e) {
    Object* car = Box(e, "Car", {0, 0.5f, 0}, Kind::Kinematic);
    car->AddComponent<Mover>(Vec3{0, 0, 20});
    Box(e, "Truck", {0, 0.5f, 10}, Kind::Kinematic);
  });
  Seconds(1);
  EXPECT_EQ(Seen("Car"), Strings{"solid:Truck"});
  EXPECT_EQ(Seen("Truck"), Strings{"solid:Car"});
  // The truck's record describes the other side: the body, the collider and the approach speed are
  // the car's.
  const Collision& c = engine.FindAny("Truck")->GetComponent<ContactLog>()->lastCollision;
  EXPECT_EQ(c.rigidbody, engine.FindAny("Car")->GetComponent<RigidBody>());
  EXPECT_EQ(c.collider, engine.FindAny("Car")->GetComponent<BoxCollider>());
  EXPECT_NEAR(c.relativeVelocity.z, 20, 0.5f);  // the car closes in at its speed
}

// Cars 2 wide driving side by side, with the given gap between them (negative: overlapping).
struct LaneCase {
  // Distance between the facing sides. The centres are 2 + gap apart, because each car is 1 wide
  // on either side of its middle.
  float gap;
  bool reported;
};
class NextLaneTest : public PhysicsTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(NextLaneTest, OnlyOverlappingNeighboursAreReported) {
  const float gap = GetParam().gap;
  Load([gap](Engine& e) {
    Box(e, "Car", {0, 0.5f, 0}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 20});
    Box(e, "Next", {2 + gap, 0.5f, 20}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 10});
  });
  // The car closes in at 10 units per second from 20 behind, so they are level after 2 seconds and
  // it is 20 ahead after 4.
  Seconds(4);  // the car overtakes the one in the next lane
  EXPECT_EQ(Seen("Car").empty(), !GetParam().reported);
  EXPECT_EQ(Seen("Next").empty(), !GetParam().reported);
}
// At 0.02 the sides nearly touch and still must not be reported, so a contact margin wider than
// that would fail here.
INSTANTIATE_TEST_SUITE_P(Gaps, NextLaneTest,
                         ::testing::Values(LaneCase{1.0f, false}, LaneCase{0.02f, false}, LaneCase{-0.05f, true}));

// Two cars turned a quarter of a right angle, side by side with their long sides parallel: their
// world bounds overlap well before the boxes do, so only the true overlap may count.
struct TurnedCase {
  float gap;  // between the long sides, across them
  bool reported;
};
class TurnedCarsTest : public PhysicsTest, public ::testing::WithParamInterface<TurnedCase> {};

TEST_P(TurnedCarsTest, TurnedBoxesTouchOnlyWhereTheyOverlap) {
  const float gap = GetParam().gap;
  Load([gap](Engine& e) {
    const Quat turn = Quat::Euler(0, 22.5f, 0);
    // The cars' own sideways direction after the turn. Shifting along it keeps the long sides
    // parallel and makes the gap the true distance between them.
    const Vec3 across = turn * Vec3{1, 0, 0};
    Box(e, "Car", {0, 0.5f, 0}, Kind::Kinematic)->transform.SetRotation(turn);
    Object* next = Box(e, "Next", across * (2 + gap) + Vec3{0, 0.5f, 0}, Kind::Kinematic);
    next->transform.SetRotation(turn);
  });
  Seconds(0.5f);
  EXPECT_EQ(Seen("Car").empty(), !GetParam().reported);
  EXPECT_EQ(Seen("Next").empty(), !GetParam().reported);
}
INSTANTIATE_TEST_SUITE_P(Gaps, TurnedCarsTest,
                         ::testing::Values(TurnedCase{0.3f, false}, TurnedCase{0.02f, false}, TurnedCase{-0.05f, true}));

TEST_F(PhysicsTest, AKinematicCarDrivingIntoARestingWreckWakesItAndBothHearOfIt) {
  Load([](Engine& e) {
    // Starting 80 back at 20 units per second, the car is still at z = -30 after 2.5 seconds and
    // reaches the wreck during the next 2.
    Box(e, "Car", {0, 0.5f, -80}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 20});
    Box(e, "Wreck", {0, 0.5f, 0}, Kind::Dynamic);
  });
  Seconds(2.5f);  // the wreck settles and sleeps long before the car arrives
  Object* wreck = engine.FindAny("Wreck");
  // Fatal, because the rest of the test is about waking a sleeping body and would prove nothing if
  // it were awake.
  ASSERT_TRUE(wreck->GetComponent<RigidBody>()->IsSleeping());
  EXPECT_TRUE(Seen("Car").empty());
  Seconds(2);
  // Knocked ahead, the wreck slows on the road and the car may meet it again.
  ASSERT_FALSE(Seen("Car").empty());
  ASSERT_FALSE(Seen("Wreck").empty());
  EXPECT_EQ(Seen("Car")[0], "solid:Wreck");
  EXPECT_EQ(Seen("Wreck")[0], "solid:Car");
  EXPECT_GT(wreck->transform.Position().z, 5) << "the car pushed the wreck along";
}

TEST_F(PhysicsTest, ATouchIsReportedAgainOnlyAfterThePairCameApart) {
  Load([](Engine& e) {
    Box(e, "Car", {0, 0.5f, 0}, Kind::Kinematic, /*trigger*/ true);
    Box(e, "Gate", {0, 0.5f, 0}, Kind::Scenery, true);
  });
  Seconds(1);
  Object* car = engine.FindAny("Car");
  car->transform.Translate({0.1f, 0, 0});  // still inside
  Seconds(1);
  // Moving while still overlapping continues the same contact, so the count stays at one.
  EXPECT_EQ(Seen("Car").size(), 1u);
  car->transform.Translate({0, 0, 30});
  // Steps have to run while the two are apart. Moving away and back between steps would look like
  // one unbroken contact.
  Seconds(0.5f);
  car->transform.Translate({0, 0, -30});
  Seconds(0.5f);
  // The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(Seen("Car"), (Strings{"trigger:Gate", "trigger:Gate"}));
}

TEST_F(PhysicsTest, ContactsGoToTheColliderObjectAndTheBodyObjectButNotToDisabledComponents) {
  Load([](Engine& e) {
    Object* car = e.CreateObject("Car");
    car->transform.SetPosition({0, 0.5f, 0});
    // The body and two logs sit on the car, while the only collider sits on the child Shell, so
    // the two receivers of an event are different objects.
    car->AddComponent<RigidBody>(1.0f, true);
    car->AddComponent<ContactLog>();
    car->AddComponent<ContactLog>()->SetEnabled(false);
    car->AddComponent<Mover>(Vec3{0, 0, 20});
    Object* shell = e.CreateObject("Shell", car);
    shell->AddComponent<BoxCollider>(Vec3{2, 1, 4}, Vec3{}, true);
    shell->AddComponent<ContactLog>();
    Box(e, "Gate", {0, 0.5f, 10}, Kind::Scenery, true);
  });
  Seconds(1);
  Object* car = engine.FindAny("Car");
  std::vector<ContactLog*> logs;
  car->GetComponents(logs);
  // Relies on the logs coming back in the order they were added: the enabled one first, the
  // disabled one second.
  EXPECT_EQ(logs[0]->seen, Strings{"trigger:Gate"});
  EXPECT_TRUE(logs[1]->seen.empty());
  EXPECT_EQ(Seen("Car/Shell"), Strings{"trigger:Gate"});
  // The other side is named after the object that holds the collider, not after the one that holds
  // the body.
  EXPECT_EQ(Seen("Gate"), Strings{"trigger:Shell"});
  // A collider without a body of its own belongs to the body of its parent.
  EXPECT_EQ(car->Find("Shell")->GetComponent<BoxCollider>()->AttachedRigidBody(), car->GetComponent<RigidBody>());
}

TEST_F(PhysicsTest, PairsBeginningInOneStepAreDeliveredInCreationOrder) {
  Load([](Engine& e) {
    // Created in the order C, A, B; all three enter in the same step.
    for (const char* name : {"C", "A", "B"}) {
      // Puts A at -4, B at 0 and C at 4, so creation order differs from both alphabetical and
      // left-to-right order, and neither could pass by accident.
      float x = name[0] == 'A' ? -4.0f : (name[0] == 'B' ? 0.0f : 4.0f);
      Box(e, name, {x, 0.5f, 0}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 30});
    }
    // Wide enough for all three cars, which share the same z and speed and so enter together.
    Box(e, "Gate", {0, 0.5f, 5}, Kind::Scenery, true, {20, 2, 1});
  });
  Seconds(1);
  EXPECT_EQ(Seen("Gate"), (Strings{"trigger:C", "trigger:A", "trigger:B"}));
}

TEST_F(PhysicsTest, NoStepsAtTimeScaleZeroMeanNoContacts) {
  Load([](Engine& e) {
    Box(e, "Car", {0, 0.5f, 0}, Kind::Kinematic);
    Box(e, "Gate", {0, 0.5f, 0}, Kind::Scenery, true);
  });
  // The boxes already overlap, so even a single step would report a contact.
  engine.time.timeScale = 0;
  Seconds(2);
  EXPECT_EQ(engine.PhysicsStepsLastFrame(), 0);
  EXPECT_TRUE(Seen("Car").empty());
  // The contact was only held back, not lost: it arrives once steps run again.
  engine.time.timeScale = 2;
  Seconds(1);
  EXPECT_EQ(Seen("Car"), Strings{"trigger:Gate"});
}

TEST_F(PhysicsTest, RemovedOrHiddenObjectsDeliverAndReceiveNothingMore) {
  Load([](Engine& e) {
    Box(e, "Car", {0, 0.5f, 0}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 20});
    Box(e, "Truck", {0, 0.5f, 8}, Kind::Kinematic);
    Box(e, "Gate", {0, 0.5f, 30}, Kind::Scenery, true);
  });
  Seconds(1);  // car into the truck
  ASSERT_EQ(Seen("Truck"), Strings{"solid:Car"});
  engine.Destroy(engine.FindAny("Truck"));
  // Lets the destruction take effect before the truck is looked up again.
  Frames(1);
  EXPECT_EQ(engine.FindAny("Truck"), nullptr);
  // Mid-contact removal ends the pair silently; a hidden car reaches no gate.
  engine.FindAny("Car")->SetActive(false);
  ContactLog* car = engine.FindAny("Car")->GetComponent<ContactLog>();
  // Puts the hidden car right inside the gate, where an active one would trigger it.
  engine.FindAny("Car")->transform.SetPosition({0, 0.5f, 30});
  Seconds(1);
  EXPECT_EQ(car->seen, Strings{"solid:Truck"});
  EXPECT_TRUE(Seen("Gate").empty());
  // Neither the destroyed truck nor the hidden car may leave a pair behind in the world.
  EXPECT_EQ(physics->ActiveContactCount(), 0);
}

TEST_F(PhysicsTest, AHandlerHidingAnotherCarSkipsThatCarsLaterEventsInTheSameStep) {
  Load([](Engine& e) {
    Box(e, "First", {-2, 0.5f, 0}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 30});
    Box(e, "Second", {2, 0.5f, 0}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 30});
    Box(e, "Gate", {0, 0.5f, 5}, Kind::Scenery, true, {20, 2, 1});
  });
  // First was created before Second, so its event comes first. The handler then hides Second and
  // destroys First while Second's event from the same step is still due.
  engine.FindAny("Gate")->GetComponent<ContactLog>()->onTrigger = [this](Collider&) {
    engine.FindAny("Second")->SetActive(false);
    engine.Destroy(engine.FindAny("First"));
  };
  Seconds(1);
  // One entry shows that Second's pending event was dropped and not delivered to the gate.
  EXPECT_EQ(Seen("Gate"), Strings{"trigger:First"});
  EXPECT_TRUE(Seen("Second").empty());
}

TEST_F(PhysicsTest, MovedSceneryTriggersAndParentedTrafficFollowTheirRoadSection) {
  Load([](Engine& e) {
    Object* section = e.CreateObject("Section");
    Box(e, "RoadTrigger", {0, 0.5f, 50}, Kind::Scenery, true, {10, 2, 1}, section);
    Box(e, "Traffic", {3, 0.5f, 60}, Kind::Kinematic, false, {2, 1, 4}, section);
    Box(e, "Car", {0, 0.5f, 1000}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 30});
  });
  // A frame at the old place comes first, so the test covers moving known colliders and not just
  // registering them at the new place.
  Frames(1);
  // The section leapfrogs ahead; only its own transform changes.
  engine.FindAny("Section")->transform.SetPosition({0, 0, 1000});
  // From z = 1000 at 30 units per second the car ends at 1075. It passes the traffic at 1060
  // without touching, since x = 0 and x = 3 leave a gap of 1 between boxes 2 wide.
  Seconds(2.5f);  // the car crosses z 1050
  EXPECT_EQ(Seen("Car"), Strings{"trigger:RoadTrigger"});
  RigidBody* traffic = engine.FindAny("Section/Traffic")->GetComponent<RigidBody>();
  // The local 60 plus the section's 1000.
  EXPECT_NEAR(traffic->Position().z, 1060, 1e-3f);
  // And a car in the traffic's lane meets it where it now is.
  Box(engine, "Other", {3, 0.5f, 1055}, Kind::Kinematic)->AddComponent<Mover>(Vec3{0, 0, 10});
  // Ten units of travel take this car from 1055 past the traffic's centre at 1060.
  Seconds(1);
  EXPECT_EQ(Seen("Other"), Strings{"solid:Traffic"});
}

TEST_F(PhysicsTest, ABodyMovedToAnotherParentFollowsThatParentAndNoLongerTheOld) {
  Load([](Engine& e) {
    e.CreateObject("Old");
    e.CreateObject("New")->transform.SetPosition({0, 0, 500});
    Box(e, "Traffic", {3, 0.5f, 60}, Kind::Kinematic, false, {2, 1, 4}, e.FindAny("Old"));
  });
  Frames(1);
  Object* traffic = engine.FindAny("Old/Traffic");
  RigidBody* body = traffic->GetComponent<RigidBody>();
  // Keeping the local position means the body jumps with its new parent: 500 + 60 = 560.
  traffic->SetParent(engine.FindAny("New"), /*worldPositionStays*/ false);
  Frames(1);
  EXPECT_NEAR(body->Position().z, 560, 1e-3f);
  // Both parents move in opposite directions, so the result shows which one is followed: 700 + 60
  // = 760 for New, against -40 for Old.
  engine.FindAny("Old")->transform.SetPosition({0, 0, -100});
  engine.FindAny("New")->transform.SetPosition({0, 0, 700});
  Frames(1);
  EXPECT_NEAR(body->Position().z, 760, 1e-3f);
}

// The boxes share one place and one is a trigger, yet neither has a body, and a pair needs at
// least one body to be reported.
TEST_F(PhysicsTest, ScenerySceneryPairsAreNotContacts) {
  Load([](Engine& e) {
    Box(e, "A", {0, 0.5f, 0}, Kind::Scenery, true);
    Box(e, "B", {0, 0.5f, 0}, Kind::Scenery, false);
  });
  Seconds(1);
  EXPECT_TRUE(Seen("A").empty());
  EXPECT_TRUE(Seen("B").empty());
}

}  // namespace
}  // namespace brontor::physics_test
