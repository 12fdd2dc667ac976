#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/draw2d.h"
#include "platform/ui/rect_transform.h"

namespace brontor {

class Canvas;
class Graphic;
class Input;
class Selectable;

// What the automation channel reports about one shown user-interface object.
struct UiElementInfo {
  Object* object = nullptr;
  std::string path;
  // Window pixels, origin top left: the bounds of the object's rect.
  UiRect rect;
  // Whether it catches pointer hits.
  bool hit = false;
  std::optional<std::string> text;
  // A label's font size as drawn, in window pixels.
  std::optional<float> fontSize;
  // A filled image's fill amount, clamped to 0..1 as drawn.
  std::optional<float> fill;
  std::optional<bool> interactable;
  // The colour of its graphic.
  std::optional<Color> color;
};

// The user interface's part of the frame. Add it after Input and register it as a service:
// in BeginFrame it routes the primary pointer to buttons and switches (a click is a press and a
// release over the same one); BuildDrawList lists every shown canvas back to front.
class UiSystem : public EngineSystem {
 public:
  // Input is found as an engine service when not given.
  explicit UiSystem(Input* input = nullptr) : input_(input) {}

  // The window size in pixels; by default (or set to 0 by 0) the Input's screen size.
  void SetScreenSize(int width, int height);
  float ScreenWidth() const;
  float ScreenHeight() const;
  // The window's safe-area insets (none on a desktop); canvases that keep to the safe area lay
  // out inside them.
  void SetSafeArea(const UiInsets& insets) { insets_ = insets; }
  const UiInsets& SafeArea() const { return insets_; }

  void BeginFrame(Engine& engine) override;
  // Fills the list on demand (the renderer's overlay asks once per drawn frame), so headless
  // runs, which draw nothing, never pay for it.
  void BuildDrawList(Engine& engine, DrawList2D& out) const;

  // Whether a window point lies over any shown element that catches hits.
  bool IsPointerOverUi(Engine& engine, Vec2 screenPx) const;
  // The same at the primary pointer's position.
  bool IsPointerOverUi(Engine& engine) const;
  // The topmost shown graphic that catches hits at a window point.
  Graphic* HitAt(Engine& engine, Vec2 screenPx) const;

  // Shown objects of every shown canvas in drawing order, or the one object asked for (whether
  // shown or not; nothing when it belongs to no canvas).
  std::vector<UiElementInfo> Describe(Engine& engine) const;
  std::optional<UiElementInfo> Describe(const Object& object) const;

  // Presses the button or switch on the object as a player would; false, with the reason in
  // error, when there is none, or it is not shown or not interactable, or (unless `force`) another
  // element that catches hits covers its centre, as a finger there would press that element.
  bool Click(Object& object, std::string* error = nullptr, bool force = false);
  // The shown element that catches hits at the centre of the object, when it is neither the
  // object nor one of its children; null when the object is uncovered there.
  const Object* CoverOf(const Object& object) const;
  // Told of every press that Click made (a tool's or the autopilot's; a recording keeps them).
  std::function<void(Object&)> onPress;

  // Canvases of this engine that have no canvas above them, lowest sort order first.
  std::vector<const Canvas*> ShownCanvases(const Engine& engine) const;

 private:
  Input* FindInput(Engine& engine) const;
  Selectable* SelectableAt(Engine& engine, Vec2 screenPx) const;

  mutable Input* input_ = nullptr;
  int width_ = 0, height_ = 0;
  UiInsets insets_;
  Ref<Selectable> pressed_;
  // Kept between frames so a drawn frame allocates nothing once warm.
  mutable DrawList2D scratch_;
  mutable std::vector<Graphic*> graphics_;
};

}  // namespace brontor
