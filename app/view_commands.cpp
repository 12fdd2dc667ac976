#include "app/view_commands.h"

#include "app/automation.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace brontor {

using Json = nlohmann::json;

// Both read the camera as drawn, between the fixed steps, and need no device: a headless run
// answers as the window would on a screen of its size.
void AddViewCommands(AutomationChannel& channel, GameHost& host) {
  Engine& engine = host.GetEngine();
  channel.AddStateField("camera", [&engine]() -> Json {
    const Camera* camera = DrawingCamera(engine);
    if (!camera) return nullptr;
    const Vec3 p = DrawnEye(*camera).position;
    return Json{{"x", JsonFloat(p.x)}, {"y", JsonFloat(p.y)}, {"z", JsonFloat(p.z)}};
  });
  channel.AddCommand("project", "project x, y, z -- where the camera, as last drawn, shows that world point: screen [x, y], visible",
                     [&engine, &host](const Json& r) -> Json {
    const Vec3 world{AutomationChannel::Float(r, "x"), AutomationChannel::Float(r, "y"), AutomationChannel::Float(r, "z")};
    const Camera* camera = DrawingCamera(engine);
    if (!camera) throw AutomationError("there is no camera in the scene");
    const UiSystem& ui = host.GetUi();
    const ScreenPoint p = ProjectToScreen(*camera, world, ui.ScreenWidth(), ui.ScreenHeight());
    return Json{{"screen", Json::array({JsonFloat(p.screen.x), JsonFloat(p.screen.y)})}, {"visible", p.visible}};
  });
}

}  // namespace brontor
