#include <string>

#include "game/car/fuel_gauge.h"
#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "game/scene/car_gear.h"
#include "game/scene/fuel_loss_mark.h"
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
// The fuel a truck hit cost, in bar units: drawn as large as the HUD's words.
constexpr float kLossSize = text_size::kHud / kBarCanvasScale;
constexpr float kLossRim = 1;

struct BarParts {
  RectTransform* canvas = nullptr;
  Image* bar = nullptr;
  Image* icon = nullptr;
  Image* flash = nullptr;
  Text* loss = nullptr;
};

BarParts BuildBarCanvas(Engine& e, Object* parent, int car) {
  BarParts parts;
  Object* canvas = Box(e, parent, "HealthCanvas" + std::to_string(car), {0, 0}, {0, 0}, kBarCanvasSize, {0.5f, 0});
  canvas->transform.SetLocalScale({kBarCanvasScale, kBarCanvasScale, 1});
  Object* back = Fill(e, canvas, "Back");
  AddImage(back, palette::kInk);
  Object* fill = Fill(e, canvas, "HealthBar");
  fill->GetComponent<RectTransform>()->SetStretch(kBarRim, kBarRim, kBarRim, kBarRim);
  parts.bar = AddImage(fill, Color(0, 1, 0, 1));
  parts.bar->fillMethod = FillMethod::Horizontal;
  parts.bar->fillAmount = 1;
  // Left of the bar, always: the can says what the bar is, and blinks at low fuel.
  Object* can = Box(e, canvas, "FuelIcon", {0, 0.5f}, {-1.5f, 0}, {14, 14}, {1, 0.5f});
  parts.icon = AddImage(can, Color::White());
  ApplySprite(*parts.icon, "FuelCan");
  // A truck hit's flash over the whole bar and the fuel it cost, hidden until one comes.
  Object* flash = Fill(e, canvas, "Flash");
  parts.flash = AddImage(flash, palette::kWhite.WithAlpha(0));
  flash->SetActive(false);
  Object* loss = Box(e, canvas, "FuelLoss", kTop, {0, 1}, {40, kLossSize * 1.2f}, {0.5f, 0});
  parts.loss = AddLabel(loss, "", kLossSize, palette::kRed, TextAnchor::MiddleCenter, kLossRim);
  loss->SetActive(false);
  parts.canvas = canvas->GetComponent<RectTransform>();
  return parts;
}

}  // namespace

FuelBars BuildFuelBars(Engine& engine, const PlayerCarParts& car, const BodyEffects& effects, GameController* gc) {
  FuelBars out;
  Object* root = engine.CreateObject("CarCanvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortOrder = -1;
  // The bars follow the cars on screen, wherever the screen's insets are.
  canvas->keepsToSafeArea = false;
  auto* gauge = root->AddComponent<FuelGauge>();
  gauge->Car = car.car;
  gauge->Controller = car.moveCar;
  gauge->Run = gc;
  gauge->ViewCamera = car.camera->GetComponent<Camera>();
  // After the car controller on the car, so that it hears each contact once the rule has acted.
  auto* mark = car.car->AddComponent<FuelLossMark>();
  mark->Controller = car.moveCar;
  for (size_t i = 0; i < car.bodies.size(); ++i) {
    BarParts bar = BuildBarCanvas(engine, root, static_cast<int>(i));
    out.canvases[i] = bar.canvas;
    out.bars[i] = bar.bar;
    auto* renderer = car.bodies[i]->GetComponent<MeshRenderer>();
    float top = renderer && renderer->mesh ? renderer->mesh->boundsMax.y : 2;
    gauge->Bodies.push_back(car.bodies[i]);
    gauge->Canvases.push_back(bar.canvas);
    gauge->Smokes.push_back(effects.smoke[i]);
    gauge->Icons.push_back(bar.icon);
    gauge->BarHeights.push_back(top + kBarClearance);
    mark->Labels.push_back(bar.loss);
    mark->Flashes.push_back(bar.flash);
  }
  return out;
}

}  // namespace brontor
