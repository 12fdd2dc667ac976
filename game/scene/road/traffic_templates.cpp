#include "game/scene/road/traffic_templates.h"

#include <utility>

#include "game/road/ai_car_move.h"
#include "game/road/ai_truck_move.h"
#include "game/road/destroy_after_minute.h"
#include "game/road/knockable.h"
#include "game/road/rotator.h"
#include "game/scene/road/road_model.h"
#include "game/scene/road/road_tuning.h"
#include "game/scene/vehicle_lamps.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace brontor {

namespace {

// Oncoming traffic turns its first child by -90 degrees about y. The model sits in that
// child's own child turned back by the same amount, so the pivot's authored +90 shows the
// car facing +z, and the turned pivot shows it facing the player.
constexpr Vec3 kPivotTurn{0, 90, 0};
constexpr Vec3 kTrailerOffset{0, 0, -25};
// The trailer box, in the trailer's space (it reaches forward onto the tractor).
constexpr Vec3 kTrailerSize{4.6f, 5.0f, 30.0f};
constexpr Vec3 kTrailerCentre{0, 2.5f, 5.0f};

Vec3 BoxCentre(Vec3 size) { return {0, size.y / 2, 0}; }

// A smashable vehicle's own "MainCar" box and its knockable body's box share its height: the
// chassis below, the body above, a little apart, so the two never overlap and the physics never
// tests a vehicle against its own body. Whatever runs into the vehicle (the player's car, a
// truck, another car) spans the gap and touches both.
constexpr float kChassisShare = 0.35f;
constexpr float kSplitGap = 0.2f;
// A smashable truck's trailer box stops short of the tractor's boxes, for the same reason.
constexpr Vec3 kKnockableTrailerSize{4.6f, 5.0f, 27.0f};
constexpr Vec3 kKnockableTrailerCentre{0, 2.5f, 3.5f};

struct Box {
  Vec3 size;
  Vec3 centre;
};
Box Chassis(Vec3 size) {
  const float h = size.y * kChassisShare;
  return {{size.x, h, size.z}, {0, h / 2, 0}};
}
Box Body(Vec3 size) {
  const float bottom = size.y * kChassisShare + kSplitGap;
  const float h = size.y - bottom;
  return {{size.x, h, size.z}, {0, bottom + h / 2, 0}};
}

Object* AddModelPivot(Engine& engine, Object& vehicle, const char* model) {
  Object* pivot = engine.CreateTemplate("Model", &vehicle);
  pivot->transform.SetLocalEulerAngles(kPivotTurn);
  Object* mesh = engine.CreateTemplate("Mesh", pivot);
  mesh->transform.SetLocalEulerAngles(-kPivotTurn);
  AttachModel(*mesh, model);
  AddVehicleLamps(*mesh);
  return mesh;
}


// A knockable part weighs about one unit, so a smash's forward push (as strong as the car's
// speed) throws it at least as fast as the car drives and it never lodges on the bumper.
constexpr float kCarPartMass = 1;
constexpr float kHeavyPartMass = 1.2f;

void AddKnockableShape(Object& o, Vec3 size, Vec3 centre) {
  o.AddComponent<BoxCollider>(size, centre, true);
  o.AddComponent<Knockable>();
}

// The part a smash throws: the model with a body of its own, tagged "Car", so the player's car
// knocks it off the road (and trucks shove it) while the vehicle's "MainCar" collider scores.
// The body is switched off while the part rides along: its box is then one more box of the
// vehicle's own body, and the physics handles one body per vehicle, not two. Whatever throws the
// part switches its body on (MakePhysicsDriven).
void MakeKnockable(Object& part, float mass, Box box) {
  part.tag = "Car";
  part.AddComponent<RigidBody>(mass, true)->SetEnabled(false);
  AddKnockableShape(part, box.size, box.centre);
}

}  // namespace

void AddSmashableCarBoxes(Object& vehicle, Object& model, const VehicleTuning& t, bool modelTurned) {
  MakeKnockable(model, kCarPartMass, Body(t.size));
  Box chassis = Chassis(t.size);
  if (modelTurned) std::swap(chassis.size.x, chassis.size.z);
  vehicle.AddComponent<BoxCollider>(chassis.size, chassis.centre, true);
}

namespace {

const char* TagFor(VehicleRole role) {
  switch (role) {
    case VehicleRole::TrafficCar:
    case VehicleRole::DestructibleHeavy: return "MainCar";
    case VehicleRole::HeavyTraffic: return "Truck";
    case VehicleRole::Tank: return "Tank";
  }
  return "Untagged";
}

// The second child: a trailer mesh (solid and tagged like the tractor when the tractor is
// solid), or an empty marker for vehicles without one.
void AddRear(Engine& engine, Object& vehicle, const VehicleTuning& t) {
  Object* rear = engine.CreateTemplate(t.trailerModel ? "Trailer" : "Rear", &vehicle);
  rear->transform.SetLocalPosition(kTrailerOffset);
  if (!t.trailerModel) return;
  AttachModel(*rear, t.trailerModel);
  AddVehicleLamps(*rear);
  if (t.role == VehicleRole::HeavyTraffic) {
    rear->tag = vehicle.tag;
    rear->AddComponent<BoxCollider>(kTrailerSize, kTrailerCentre, false);
  } else if (t.role == VehicleRole::DestructibleHeavy) {
    MakeKnockable(*rear, kHeavyPartMass, {kKnockableTrailerSize, kKnockableTrailerCentre});
  }
}

Object* BuildVehicle(Engine& engine, const VehicleTuning& t) {
  Object* v = engine.CreateTemplate(t.name);
  v->tag = TagFor(t.role);
  Object* model = AddModelPivot(engine, *v, t.model);
  if (t.role == VehicleRole::DestructibleHeavy) MakeKnockable(*model, kHeavyPartMass, Body(t.size));
  v->AddComponent<RigidBody>(t.mass, true);
  // Every vehicle ends a minute after it appears at the latest, smashed or not.
  v->AddComponent<DestroyAfterMinute>();
  if (t.role == VehicleRole::TrafficCar) {
    AddSmashableCarBoxes(*v, *model, t, false);
    auto* move = v->AddComponent<AICarMove>();
    move->moveSpeed = t.moveSpeed;
    move->explosionForce = t.explosionForce;
    move->multiplier = t.multiplier;
    return v;
  }
  auto* move = v->AddComponent<AITruckMove>();
  move->moveSpeed = t.moveSpeed;
  move->explosionForce = t.explosionForce;
  move->multiplier = t.multiplier;
  AddRear(engine, *v, t);
  if (t.role == VehicleRole::DestructibleHeavy) {
    const Box chassis = Chassis(t.size);
    v->AddComponent<BoxCollider>(chassis.size, chassis.centre, true);
  } else {
    // Solid, so the player's car collides with it; a slightly larger trigger in front shoves
    // knockable objects aside.
    v->AddComponent<BoxCollider>(t.size, BoxCentre(t.size), false);
    Object* bumper = engine.CreateTemplate("Bumper", v);
    bumper->AddComponent<BoxCollider>(t.size + Vec3{0.4f, 0, 1.0f}, BoxCentre(t.size), true);
  }
  return v;
}

Object* BuildObstacle(Engine& engine, const ObstacleTuning& t) {
  Object* o = engine.CreateTemplate(t.name);
  o->tag = "Obstacle";
  AttachModel(*o, t.model);
  o->AddComponent<RigidBody>(t.mass, true);
  AddKnockableShape(*o, t.size, BoxCentre(t.size));
  o->AddComponent<DestroyAfterMinute>();
  return o;
}

Object* BuildPickup(Engine& engine, const PickupTuning& t) {
  Object* p = engine.CreateTemplate(t.name);
  p->AddComponent<RigidBody>(1.0f, true);
  // A coin is collected through its collider child, which carries the tag.
  Object* collider = p;
  if (std::string_view(t.tag) == "Coin") collider = engine.CreateTemplate("CoinCollider", p);
  collider->tag = t.tag;
  collider->AddComponent<BoxCollider>(t.size, Vec3{}, true);
  // The model spins on a child of its own: the body and its collider stay put, so the physics
  // world never has to follow a turning pickup.
  Object* model = engine.CreateTemplate("Model", p);
  AttachModel(*model, t.model);
  if (t.tumble)
    model->AddComponent<Rotator2>();
  else
    model->AddComponent<Rotator>();
  return p;
}

}  // namespace

RoadTemplates BuildTrafficTemplates(Engine& engine) {
  RoadTemplates out;
  for (const VehicleTuning& t : CarsTuning()) out.Cars.push_back(BuildVehicle(engine, t));
  for (const VehicleTuning& t : BusTruckTuning()) out.BusTruckDestructable.push_back(BuildVehicle(engine, t));
  for (const ObstacleTuning& t : ObstaclesTuning()) out.Obstacles.push_back(BuildObstacle(engine, t));
  auto pickups = PickupsTuning();
  std::vector<Object*> built;
  for (const PickupTuning& t : pickups) built.push_back(BuildPickup(engine, t));
  out.HealthPickup = built[0];
  out.NitroPickup = built[1];
  out.Coin = built[2];
  out.Diamond = built[3];
  out.DiamondBig = built[4];
  return out;
}

}  // namespace brontor
