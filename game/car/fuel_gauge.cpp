#include "game/car/fuel_gauge.h"

#include <cmath>

#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/services/player_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace brontor {

namespace {
template <class T>
T* At(const std::vector<Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

void FuelGauge::Update() {
  Object* car = Car.Get();
  const bool finished = Run && Run->Phase() == RunPhase::Finished;
  const bool driving = car && car->ActiveInHierarchy() && Controller && Controller->Enabled() && !finished;
  const float now = static_cast<float>(GetEngine().time.unscaledTime);
  // A player who asked for less motion gets the can steady, the smoke alone telling of low fuel.
  const bool blinkOn = PlayerSettingsOf(GetEngine()).reduceMotion || std::fmod(now, blinkPeriod) < blinkPeriod / 2;
  for (size_t i = 0; i < Canvases.size(); ++i) {
    RectTransform* bar = Canvases[i].Get();
    if (!bar) continue;
    Object* body = At(Bodies, i);
    const bool shown = driving && body && body->ActiveSelf();
    bar->GetObject().SetActive(shown);
    if (!shown) continue;
    float height = i < BarHeights.size() ? BarHeights[i] : 0;
    // Over the body where it is drawn, through the camera as drawn, so the bar rides with both.
    Place(*bar, GetEngine().drawnPoses.Of(*body).position + Vec3{0, height, 0});
    if (Image* icon = At(Icons, i)) {
      Object* smoke = At(Smokes, i);
      icon->GetObject().SetActive(true);
      icon->color.a = smoke && smoke->ActiveSelf() && !blinkOn ? blinkFaint : 1;
    }
  }
}

// Projects the point through the camera and sets the bar's anchored position, which counts
// canvas units from the canvas's bottom left corner.
void FuelGauge::Place(RectTransform& bar, Vec3 world) const {
  const Camera* camera = ViewCamera.Get();
  const UiSystem* ui = GetEngine().GetService<UiSystem>();
  const Canvas* canvas = FindRootCanvas(bar.GetObject());
  if (!camera || !ui || !canvas) return;
  const float w = ui->ScreenWidth(), h = ui->ScreenHeight();
  const Mat4 viewProjection = DrawnViewProjection(*camera, w / h);
  const Vec3 ndc = viewProjection.MultiplyPoint(world);
  const float scale = canvas->ScaleFactor(w, h);
  bar.anchoredPosition = {(ndc.x + 1) / 2 * w / scale, (ndc.y + 1) / 2 * h / scale};
}

}  // namespace brontor
