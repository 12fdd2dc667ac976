#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/lifetime.h"
#include "platform/input/input.h"
#include "platform/render/draw2d.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace brontor {

class Canvas;
class Graphic;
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
  // Where a font is loaded: the extent of a label's lines as drawn (the widest, and their
  // height), in window pixels, and whether a word had to be broken to fit.
  std::optional<Vec2> textSize;
  std::optional<bool> textCut;
  // A filled image's fill amount, clamped to 0..1 as drawn.
  std::optional<float> fill;
  std::optional<bool> interactable;
  // A slider's value (0 to 1), a switch's position.
  std::optional<float> value;
  std::optional<bool> on;
  // The colour of its graphic.
  std::optional<Color> color;
  // Whether it has the keys' focus, as the mark around it shows.
  bool focused = false;
};

// The user interface's part of the frame. Add it after Input and register it as a service:
// in BeginFrame it routes the primary pointer to buttons, switches and sliders (a click is a
// press and a release over the same one; a slider follows the finger that pressed it);
// BuildDrawList lists every shown canvas back to front, and the focus mark over them.
class UiSystem : public EngineSystem, public Lifetime {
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

  // Labels draw at this many times their size (the player's larger text), each shrinking back
  // towards its own size only as far as it must to fit its rect.
  void SetTextScale(float scale) { textScale_ = scale > 0 ? scale : 1; }
  float TextScale() const { return textScale_; }

  // Keys and sticks. The focus goes only where a finger could press now: a shown, interactable,
  // focusable control that nothing covers at its centre, so while a card is up only the card's
  // controls take it. A key shows it and a touch hides it again; a control covered by a card
  // gets it back when the card goes. Arrows move it to the nearest control that way (left and
  // right step a focused slider); Submit presses what has it through Click, as a tool's press
  // is, or with nothing to give it to taps the middle of the screen (to start a run, to go on);
  // Back presses the control of the topmost card that is its back or close.
  void Navigate(Engine& engine, NavKey key);
  // The control the focus mark shows on; null while it is hidden.
  Selectable* Focused() const;
  // Whether any control could take the focus now.
  bool HasFocusTargets(Engine& engine) const;
  void EndFrame(Engine& engine) override;
  // The focus mark: a ring tinted focusColor, focusMargin canvas units outside the control.
  ImagePtr focusRing;
  SliceBorder focusRingBorder;
  Color focusColor{1.0f, 0.8f, 0.12f, 1};
  float focusMargin = 12;
  // The finger a key's tap of the screen presses with.
  static constexpr int kKeyTapFinger = 91;

  // A control the focus can go to, where it stands on the screen.
  struct Target {
    Selectable* selectable;
    UiRect rect;
  };

 private:
  Input* FindInput(Engine& engine) const;
  Selectable* SelectableAt(Engine& engine, Vec2 screenPx) const;
  std::vector<Target> FocusTargets(Engine& engine) const;
  bool Uncovered(Engine& engine, const Object& object, const UiRect& rect) const;
  bool Reachable(Engine& engine, const Selectable& s) const;
  // Where the focus goes when what had it is gone: back to a control a card had covered, or to
  // the first control in reading order.
  Selectable* Refocus(Engine& engine, const std::vector<Target>& targets);
  void DragSlider(Vec2 screenPx) const;
  void DrawFocus(Engine& engine, DrawList2D& out) const;

  mutable Input* input_ = nullptr;
  mutable bool probeSet_ = false;
  Engine* engine_ = nullptr;
  int width_ = 0, height_ = 0;
  UiInsets insets_;
  float textScale_ = 1;
  Ref<Selectable> pressed_;
  Ref<Selectable> focused_;
  bool focusShown_ = false;
  std::vector<Ref<Selectable>> coveredFocus_;
  // Kept between frames so a drawn frame allocates nothing once warm.
  mutable DrawList2D scratch_;
  mutable std::vector<Graphic*> graphics_;
};

}  // namespace brontor
