#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace brontor {

// An on/off switch that remembers its position in the Preferences service (when the app
// registered one) as "true" or "false" under its key. When it becomes visible it shows the stored
// position; with nothing stored it takes defaultOn and stores that. Each press flips it, stores
// the new position and runs the matching listeners. A switch given a `position` keeps nothing
// itself: it shows what that says, and its listeners store the change where it belongs.
class Switch : public ComponentT<Switch, Selectable> {
 public:
  // Empty: the object's tag followed by "Switch".
  std::string key;
  bool defaultOn = true;
  std::vector<std::function<void()>> onSwitchOn;
  std::vector<std::function<void()>> onSwitchOff;
  // Where a switch for a setting kept elsewhere reads its position, whenever it is shown.
  std::function<bool()> position;

  // The look: the track image's colour follows the position; the knob slides left or right.
  Ref<Image> track;
  Ref<RectTransform> knob;
  Color onColor = Color::FromRgb8(0x2e, 0xd5, 0x73);
  Color offColor = Color::FromRgb8(0x8a, 0x8f, 0x98);

  bool IsOn() const { return isOn_; }
  std::string PreferenceKey() const;
  // Flips it, stores it and runs the listeners, like a press.
  void Toggle();
  // Puts the track colour and knob where the position says (after rewiring track or knob, or
  // after the setting behind `position` changed).
  void RefreshLook();

  void OnEnable() override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnClick() override { Toggle(); }

 private:
  bool isOn_ = true;
};

// A ready-made switch: a pill track with a round knob, anchored at anchor with its centre at
// position (canvas units), on a new object under parent.
Switch* CreateSwitch(Engine& engine, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size = {180, 90});

}  // namespace brontor
