#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/lifetime.h"
#include "platform/ui/graphic.h"

namespace brontor {

// Something the player presses: a button or a switch. It takes a pointer press on any graphic
// of its object or its children that catches hits; it tints its target graphic by state.
class Selectable : public Component {
 public:
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // The graphic the tint goes on; by default the graphic on this object.
  Ref<Graphic> targetGraphic;
  // Whether keys and sticks may give it the focus. Off for what stays in reach during play (the
  // pause key), so that the arrow keys steer then.
  bool focusable = true;
  // Pressed by Escape or a gamepad's B: the back or close of its card.
  bool pressedByBack = false;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Shown (object active in the scene, component enabled) and interactable.
  bool IsPressable() const;

  // Presses it as a player would. Fails, saying why in error, when it is not shown or not
  // interactable; otherwise runs the click and returns true.
  bool Press(std::string* error = nullptr);

  // The pointer routing's view: whether the pointer is held on it.
  void SetPressedLook(bool pressed);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 protected:
  virtual void OnClick() = 0;

 private:
  Graphic* Target() const;
  void RefreshTint();
  bool interactable_ = true;
  bool pressedLook_ = false;
};

}  // namespace brontor
