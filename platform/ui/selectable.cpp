#include "platform/ui/selectable.h"

#include "platform/core/engine.h"

namespace brontor {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressedLook_ = false;
  RefreshTint();
}

bool Selectable::IsPressable() const { return interactable_ && IsActiveAndEnabled(); }

bool Selectable::Press(std::string* error) {
  if (!IsActiveAndEnabled()) {
    if (error) *error = GetObject().Path() + " is not shown";
    return false;
  }
  if (!interactable_) {
    if (error) *error = GetObject().Path() + " is not interactable";
    return false;
  }
  OnClick();
  return true;
}

void Selectable::SetPressedLook(bool pressed) {
  if (pressedLook_ == pressed) return;
  pressedLook_ = pressed;
  RefreshTint();
}

void Selectable::Awake() { RefreshTint(); }
void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
  pressedLook_ = false;
  if (Graphic* g = Target()) g->SetTint(Color::White());
}

void Selectable::OnCloned(const CloneMap& map) {
  if (Graphic* g = targetGraphic.Get()) {
    if (Graphic* mapped = map.Map(g)) targetGraphic = mapped;
  }
}

Graphic* Selectable::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetObject().GetComponent<Graphic>();
}

void Selectable::RefreshTint() {
  Graphic* g = Target();
  if (!g) return;
  g->SetTint(!interactable_ ? disabledColor : pressedLook_ ? pressedColor : normalColor);
}

}  // namespace brontor
