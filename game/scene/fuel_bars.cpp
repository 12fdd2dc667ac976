#include <string>

#include "game/car/fuel_gauge.h"
#include "game/car/move_car.h"
#include "game/scene/car_gear.h"
#include "game/scene/player_car.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"

namespace brontor {

using namespace ui_kit;

namespace {

// The bar canvas in its own units: 10 high, as the fuel upgrades expect, drawn four times over
// so that one upgrade's 4 units of extra width shows on a phone.
constexpr Vec2 kBarCanvasSize{46, 10};
constexpr float kBarCanvasScale = 4;
constexpr float kBarRim = 1.2f;
// The bar floats this far above the top of its car.
constexpr float kBarClearance = 2.2f;

RectTransform* BuildBarCanvas(Engine& e, Object* parent, int car, Image*& bar, Image*& icon) {
  Object* canvas = Box(e, parent, "HealthCanvas" + std::to_string(car), {0, 0}, {0, 0}, kBarCanvasSize, {0.5f, 0});
  canvas->transform.SetLocalScale({kBarCanvasScale, kBarCanvasScale, 1});
  Object* back = Fill(e, canvas, "Back");
  AddImage(back, palette::kInk);
  Object* fill = Fill(e, canvas, "HealthBar");
  fill->GetComponent<RectTransform>()->SetStretch(kBarRim, kBarRim, kBarRim, kBarRim);
  bar = AddImage(fill, Color(0, 1, 0, 1));
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillAmount = 1;
  // Left of the bar: the can that blinks at low fuel.
  Object* can = Box(e, canvas, "FuelIcon", {0, 0.5f}, {-1.5f, 0}, {14, 14}, {1, 0.5f});
  icon = AddImage(can, Color::White());
  ApplySprite(*icon, "FuelCan");
  can->SetActive(false);
  return canvas->GetComponent<RectTransform>();
}

}  // namespace

FuelBars BuildFuelBars(Engine& engine, const PlayerCarParts& car, const BodyEffects& effects) {
  FuelBars out;
  Object* root = engine.CreateObject("CarCanvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortOrder = -1;
  // The bars follow the cars on screen, wherever the screen's insets are.
  canvas->keepsToSafeArea = false;
  auto* gauge = root->AddComponent<FuelGauge>();
  gauge->Car = car.car;
  gauge->Controller = car.moveCar;
  gauge->ViewCamera = car.camera->GetComponent<Camera>();
  for (size_t i = 0; i < car.bodies.size(); ++i) {
    Image* icon = nullptr;
    out.canvases[i] = BuildBarCanvas(engine, root, static_cast<int>(i), out.bars[i], icon);
    auto* renderer = car.bodies[i]->GetComponent<MeshRenderer>();
    float top = renderer && renderer->mesh ? renderer->mesh->boundsMax.y : 2;
    gauge->Bodies.push_back(car.bodies[i]);
    gauge->Canvases.push_back(out.canvases[i]);
    gauge->Smokes.push_back(effects.smoke[i]);
    gauge->Icons.push_back(icon);
    gauge->BarHeights.push_back(top + kBarClearance);
  }
  return out;
}

}  // namespace brontor
