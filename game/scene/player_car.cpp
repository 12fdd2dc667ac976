#include "game/scene/player_car.h"

#include "game/car/camera_rig.h"
#include "game/car/move_car.h"
#include "game/scene/models/model_registry.h"
#include "game/scene/vehicle_lamps.h"
#include "game/tutorial/tutorial_script.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace brontor {

namespace {
// Where a run begins: the middle of the road, just inside the first section.
constexpr Vec3 kStartPosition{0, 0, 10};
// The chase camera, relative to the pivot: high and behind, looking down the road.
constexpr Vec3 kCameraOffset{1, 12, -24};
constexpr float kCameraPitch = 19;
}  // namespace

PlayerCarParts BuildPlayerCar(Engine& engine) {
  PlayerCarParts parts;
  Object* car = engine.CreateObject("Car");
  car->tag = "Player";
  car->transform.SetLocalPosition(kStartPosition);
  for (int i = 0; i < 8; ++i) {
    Object* body = engine.CreateObject(std::string("Car") + std::to_string(i), car);
    body->AddComponent<MeshRenderer>(FindModel(PlayerCarModelName(i)));
    AddVehicleLamps(*body);
    // The garage shows the chosen body; until it runs, the starter car is the one on the road.
    body->SetActive(i == 0);
    parts.bodies[static_cast<size_t>(i)] = body;
  }
  car->AddComponent<RigidBody>(1000.0f, true);
  car->AddComponent<BoxCollider>(Vec3{3.8f, 2.6f, 8.0f}, Vec3{0, 1.3f, 0}, false);
  car->AddComponent<AudioSource>();
  parts.moveCar = car->AddComponent<MoveCar>();
  parts.runStart = car->AddComponent<TutorialScript>();
  parts.car = car;

  parts.rig = engine.CreateObject("CarCameraRig");
  parts.rig->transform.SetLocalPosition(kStartPosition);
  parts.rig->AddComponent<CameraRig>();
  parts.pivot = engine.CreateObject("Pivot", parts.rig);
  parts.pivot->transform.SetLocalPosition({-1, 3, 1});
  parts.camera = engine.CreateObject("Main Camera", parts.pivot);
  parts.camera->tag = "MainCamera";
  parts.camera->transform.SetLocalPosition(kCameraOffset);
  parts.camera->transform.SetLocalEulerAngles({kCameraPitch, 0, 0});
  auto* cam = parts.camera->AddComponent<Camera>();
  cam->fieldOfView = 58;
  cam->farClip = 700;
  return parts;
}

}  // namespace brontor
