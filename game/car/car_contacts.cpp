#include <string>

#include "game/car/camera_shake.h"
#include "game/car/car_effects.h"
#include "game/car/move_car.h"
#include "game/car/smash_scores.h"
#include "game/road/ai_car_move.h"
#include "game/road/ai_truck_move.h"
#include "game/road/placed_copy.h"
#include "game/road/traffic_contact.h"
#include "game/run/game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/analytics.h"
#include "platform/ui/text.h"

namespace brontor {

namespace {

constexpr Color kNitroRed{1, 0, 0, 1};
constexpr float kNitroShake = 0.5f;
constexpr float kWreckLifetime = 6;
constexpr float kTurnSolidAfter = 2;
// A truck takes this share of the fuel, or all of what is left at or below the floor.
constexpr float kTruckShare = 0.3f;
constexpr float kTruckFloor = 15;

}  // namespace

bool MoveCar::NitroActive() const { return BoostEffect && BoostEffect->ActiveSelf(); }

int MoveCar::ShownBody() const {
  const Object& car = GetObject();
  for (int i = 0; i < 8 && i < car.ChildCount(); ++i)
    if (car.Child(i)->ActiveSelf()) return i;
  return -1;
}

void MoveCar::PlaySound(const AudioClipPtr& clip) {
  if (!As) return;
  As->clip = clip;
  As->Play();
}

// Every check runs on its own: an obstacle scores and is knocked away.
void MoveCar::OnTriggerEnter(Collider& other) {
  Object& o = other.GetObject();
  if (o.CompareTag("MainCar") || o.CompareTag("Obstacle")) Smash(o);
  if (o.CompareTag("Car") || o.CompareTag("Obstacle")) KnockAway(other);
  if (o.CompareTag("HealthPickup")) PickHealth(o);
  if (o.CompareTag("NitroBoost")) PickNitro(o);
  if (o.CompareTag("Coin")) PickCoin(o);
  if (o.CompareTag("DiamondBig")) PickDiamond(o, 3, DiamongBigSound);
  if (o.CompareTag("Diamond")) PickDiamond(o, 1, DiamondSound);
  if (o.CompareTag("FinishLine") && gc) gc->OnCrossFinishLine();
}

void MoveCar::Smash(Object& other) {
  AudioClipPtr sound = SmashSound;
  if (auto* car = other.GetComponent<AICarMove>()) car->SetEnabled(false);
  if (auto* truck = other.GetComponent<AITruckMove>()) truck->SetEnabled(false);
  const SmashScore worth = SmashScoreFor(other.name);
  const bool nitro = NitroActive();
  if (nitro) {
    OnCarSmashed(worth.nitroScore, kNitroRed);
    CameraShake::shakeDuration = kNitroShake;
    sound = NitroSmashSound;
  } else {
    OnCarSmashed(worth.score, orange);
  }
  PlaySound(sound);
  if (Effects) Effects->Smashed(other, nitro);
}

void MoveCar::OnCarSmashed(int score, Color color) {
  ++noOfCarSmashed;
  if (gc) gc->SetScore(score);
  if (!ScoreTextPrefab || !ScoreTextPos) return;
  Object* copy = GetEngine().Instantiate(*ScoreTextPrefab, ScoreTextPos.Get());
  if (auto* text = copy->GetComponentInChildren<Text>()) {
    text->color = color;
    text->text = "+" + std::to_string(score);
  }
}

void MoveCar::KnockAway(Collider& other) {
  Object& o = other.GetObject();
  // The object's own body, or the one its collider belongs to. Without a body there is nothing
  // to throw; the object is still turned solid and removed.
  RigidBody* body = o.GetComponent<RigidBody>();
  if (!body) body = other.AttachedRigidBody();
  if (body) {
    MakePhysicsDriven(*body);
    const float sideways = static_cast<float>(Random::Range(-10, 10));
    const float lift = static_cast<float>(Random::Range(0, 8));
    body->AddImpulse({sideways, lift, moveSpeed});
    body->AddExplosionImpulse(explosionForce * multiplier, GetTransform().Position(), 2 * multiplier, multiplier);
  }
  StartCoroutine(DisableTrigger(&o));
  GetEngine().Destroy(&PlacedCopyOf(o), kWreckLifetime);
}

// The wreck turns solid so it rests on the road and the traffic behind runs into it.
Routine MoveCar::DisableTrigger(Ref<Object> G) {
  co_await WaitForSeconds(kTurnSolidAfter);
  if (!G) co_return;
  if (auto* box = G->GetComponent<BoxCollider>()) box->SetTrigger(false);
}

void MoveCar::OnCollisionEnter(const Collision& collision) {
  Object* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag("Truck")) HitTruck(*other, collision.point);
  if (other->CompareTag("Tank")) HitTank(collision.point);
}

bool MoveCar::DrivesHeavyVehicle() const {
  const Object& car = GetObject();
  for (int i = 5; i <= 7 && i < car.ChildCount(); ++i)
    if (car.Child(i)->ActiveSelf()) return true;
  return false;
}

// A hauler's cab and trailer are solid parts of one placed vehicle, and the car drives through
// both: the vehicle costs one hit, on the first part the car meets.
bool MoveCar::FirstContactWith(Object& part) {
  Object& vehicle = PlacedCopyOf(part);
  std::erase_if(trucksHit_, [](const Ref<Object>& v) { return !v; });
  for (const Ref<Object>& v : trucksHit_)
    if (v.Get() == &vehicle) return false;
  trucksHit_.emplace_back(&vehicle);
  return true;
}

void MoveCar::HitTruck(Object& part, Vec3 at) {
  // A bus, truck or tank shrugs the truck off; the player still sees the two meet.
  if (Effects) Effects->TruckHit(at);
  if (DrivesHeavyVehicle() || !FirstContactWith(part)) return;
  ++noOfBusHit;
  lastLoss = FuelLoss::Truck;
  health = health <= kTruckFloor ? 0 : health - kTruckShare * health;
  PlaySound(TruckSound);
  HealthSet();
}

void MoveCar::HitTank(Vec3 at) {
  if (auto* analytics = GetEngine().GetService<Analytics>()) analytics->DesignEvent("HitTank");
  health = 0;
  lastLoss = FuelLoss::Tank;
  PlaySound(SmashSound);
  if (Effects) Effects->TankHit(at);
  HealthSet();
}

}  // namespace brontor
