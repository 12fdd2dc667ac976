#include "platform/render/renderer.h"

#include <algorithm>

namespace brontor {

void Renderer::Install(Engine& engine) {
  engine.AddSystem(this);
  engine.RegisterService<Renderer>(this);
  engine.RegisterService<RenderSettings>(&settings_);
}

void Renderer::Uninstall(Engine& engine) {
  engine.RemoveSystem(this);
  if (engine.GetService<Renderer>() == this) engine.RegisterService<Renderer>(nullptr);
  if (engine.GetService<RenderSettings>() == &settings_) engine.RegisterService<RenderSettings>(nullptr);
}

int Renderer::AddOverlaySource(OverlaySource source) {
  overlayIds_.push_back(nextOverlayId_);
  overlays_.push_back(std::move(source));
  return nextOverlayId_++;
}

void Renderer::RemoveOverlaySource(int id) {
  for (size_t i = 0; i < overlayIds_.size(); ++i)
    if (overlayIds_[i] == id) {
      overlayIds_.erase(overlayIds_.begin() + long(i));
      overlays_.erase(overlays_.begin() + long(i));
      return;
    }
}

}  // namespace brontor
