#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/engine.h"
#include "platform/render/draw2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace brontor::ui_kit {

// The look of the HUD and panels in one place.
namespace palette {
inline constexpr Color kInk = Color(0.07f, 0.06f, 0.14f, 1);
// Cards are opaque: nothing of the screen behind them shows through their words.
inline constexpr Color kPanel = Color(0.11f, 0.10f, 0.24f, 1);
inline constexpr Color kDim = Color(0.02f, 0.02f, 0.06f, 0.62f);
inline constexpr Color kYellow = Color(1.0f, 0.80f, 0.12f, 1);
inline constexpr Color kOrange = Color(1.0f, 0.51f, 0.02f, 1);
inline constexpr Color kRed = Color(0.93f, 0.16f, 0.22f, 1);
inline constexpr Color kGreen = Color(0.25f, 0.85f, 0.35f, 1);
inline constexpr Color kCyan = Color(0.25f, 0.85f, 1.0f, 1);
inline constexpr Color kWhite = Color(1, 1, 1, 1);
}  // namespace palette

// Label sizes in canvas units (1080 x 1920 reference pixels), kept here so that one text-size
// setting can scale every label the same way.
namespace text_size {
// The run's HUD: capitals at least 36 pixels tall on a 1080 x 1920 screen.
inline constexpr float kHud = 58;
inline constexpr float kScore = 80;
inline constexpr float kCardTitle = 70;
inline constexpr float kButton = 60;
inline constexpr float kBody = 44;
// Captions and small print: the least a phone screen still reads at arm's length.
inline constexpr float kSmall = 34;
// A word over a figure, where the figure is what matters.
inline constexpr float kCaption = 26;
// The words on a card's row of choices.
inline constexpr float kChoice = 40;
// How much larger every label draws for a player who asked for larger text.
inline constexpr float kLargeText = 1.25f;
}  // namespace text_size

// Anchor points, as fractions of the parent (0, 0 bottom left).
inline constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

// A user-interface object anchored at one point of its parent, with a fixed size.
Object* Box(Engine& engine, Object* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
            Vec2 pivot = {0.5f, 0.5f});
// A box stretched over its parent, out under the screen's insets (a notch) too; what it holds
// keeps clear of them.
Object* Fill(Engine& engine, Object* parent, const std::string& name);

Image* AddImage(Object* o, Color color, ImagePtr sprite = nullptr, bool catchesHits = false);
// A label with the game's dark rim so it reads over the road.
Text* AddLabel(Object* o, const std::string& text, float fontSize, Color color = palette::kWhite,
               TextAnchor alignment = TextAnchor::MiddleCenter, float rim = 4);
// A button with a label on it, tinted darker while held.
Button* AddButton(Engine& engine, Object* o, Color color, ImagePtr background, const std::string& label,
                  float fontSize, std::function<void()> onClick);

// A slider in the house look on a box: a dark track across it, a yellow fill and a round knob,
// the whole box taking the finger.
Slider* AddSlider(Engine& engine, Object* o, std::function<void(float)> onChange);

// Boxes that take another place and size while the player has larger text on: where a label
// has no room to grow, its box grows instead. It sits on a canvas and looks every frame.
class LargeTextLayout : public ComponentT<LargeTextLayout> {
 public:
  struct Place {
    Ref<RectTransform> rect;
    Vec2 position, size;
    Vec2 largePosition, largeSize;
  };
  std::vector<Place> places;

  void Update() override;

 private:
  bool large_ = false;
};
// Gives a box of the canvas another place and size under larger text.
void WhenLargeText(Object* canvas, Object* box, Vec2 position, Vec2 size);
// The same, kept by the root the box hangs from, which stays shown while its cards come and go.
void WhenLargeText(Object* box, Vec2 position, Vec2 size);

// Makes an object beat: its scale swells and shrinks by `amount` once every `period` seconds.
// It keeps real time, so it beats on while the game is frozen.
void Beat(Object* o, float period, float amount);

// Puts a catalogue sprite on the image (panels and buttons sliced, icons in proportion).
Image* Skin(Image* image, std::string_view sprite);
// A full-screen panel: a dim layer that swallows taps behind it, and a card (child 0) of the
// given height in the middle.
Object* Modal(Engine& engine, Object* canvas, const std::string& name, float height, float width = 900);
// A dim layer over the whole canvas just beneath `card`, one of the canvas's children, that is
// shown exactly while the card is and swallows the taps meant for what lies behind. The card is
// shown or hidden already as the scene loads it.
Object* AddBackdrop(Engine& engine, Object* canvas, Object* card);

// Runs a component's method on a click, for as long as the component is there.
template <class C>
void OnClick(Button* button, C* target, void (C::*method)()) {
  Ref<C> ref(target);
  button->AddListener([ref, method] {
    if (ref) (ref.Get()->*method)();
  });
}
template <class C>
void OnClick(Button* button, C* target, void (C::*method)(int), int argument) {
  Ref<C> ref(target);
  button->AddListener([ref, method, argument] {
    if (ref) (ref.Get()->*method)(argument);
  });
}

}  // namespace brontor::ui_kit
