#include "game/scene/road/world_templates.h"

#include <algorithm>
#include <string>

#include "game/road/ai_car_move.h"
#include "game/road/ai_car_move_right.h"
#include "game/road/destroy_after_minute.h"
#include "game/scene/models/model_registry.h"
#include "game/scene/road/road_model.h"
#include "game/scene/road/road_tuning.h"
#include "game/scene/road/traffic_templates.h"
#include "game/scene/vehicle_lamps.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"

namespace brontor {

namespace {

constexpr Vec3 kLeftward{0, -90, 0};
constexpr Vec3 kRightward{0, 90, 0};

// A traffic car turned to drive across: towards -x on its forward axis, or towards +x on its
// right axis with the model turned to face that way.
Object* CrossCar(Engine& engine, const VehicleTuning& t, bool rightward) {
  Object* car = engine.CreateTemplate(t.name);
  car->tag = "MainCar";
  Object* model = engine.CreateTemplate("Model", car);
  AttachModel(*model, t.model);
  AddVehicleLamps(*model);
  car->AddComponent<RigidBody>(t.mass, true);
  car->AddComponent<DestroyAfterMinute>();
  // Smashable like the road's own traffic: the chassis scores, the body flies.
  if (rightward) {
    model->transform.SetLocalEulerAngles(kRightward);
    AddSmashableCarBoxes(*car, *model, t, true);
    car->AddComponent<AICarMoveRight>()->moveSpeed = t.moveSpeed;
    return car;
  }
  car->transform.SetLocalEulerAngles(kLeftward);
  AddSmashableCarBoxes(*car, *model, t, false);
  auto* move = car->AddComponent<AICarMove>();
  move->moveSpeed = t.moveSpeed;
  move->explosionForce = t.explosionForce;
  move->multiplier = t.multiplier;
  return car;
}

// Road signs can be knocked over: a "Car" with its own body and a trigger the size of its
// model. Everything else is scenery only, which keeps the physics world small: nothing off the
// road is within the car's reach anyway.
Object* RoadsideProp(Engine& engine, const std::string& model) {
  if (Object* built = engine.FindTemplate("Prop" + model)) return built;
  Object* prop = engine.CreateTemplate("Prop" + model);
  AttachModel(*prop, model);
  auto knockable = KnockableProps();
  MeshPtr mesh = FindModel(model);
  if (!mesh || std::find(knockable.begin(), knockable.end(), model) == knockable.end()) return prop;
  prop->tag = "Car";
  prop->AddComponent<RigidBody>(50.0f, true);
  prop->AddComponent<BoxCollider>(mesh->boundsMax - mesh->boundsMin, (mesh->boundsMax + mesh->boundsMin) * 0.5f, true);
  return prop;
}

Object* Landmark(Engine& engine, const std::string& model) {
  if (Object* built = engine.FindTemplate("Landmark" + model)) return built;
  Object* landmark = engine.CreateTemplate("Landmark" + model);
  AttachModel(*landmark, model);
  return landmark;
}

}  // namespace

void AddWorldTemplates(Engine& engine, RoadTemplates& templates) {
  for (const VehicleTuning& t : CarsTuning()) {
    if (t.role != VehicleRole::TrafficCar) continue;
    templates.CarsLeft.push_back(CrossCar(engine, t, false));
    templates.CarsRight.push_back(CrossCar(engine, t, true));
  }
  for (Object* car : templates.Cars)
    if (car->CompareTag("Truck")) templates.GroupVehicles.push_back(car);
  for (const SeasonProps& season : SeasonPropTable()) {
    std::vector<Object*> props, landmarks;
    for (const char* p : season.props) props.push_back(RoadsideProp(engine, p));
    for (const char* l : season.landmarks) landmarks.push_back(Landmark(engine, l));
    templates.SeasonProps.push_back(props);
    templates.SeasonLandmarks.push_back(landmarks);
  }
}

}  // namespace brontor
