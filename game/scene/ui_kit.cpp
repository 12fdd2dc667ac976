#include "game/scene/ui_kit.h"

#include <cmath>

#include "game/scene/shown_with.h"
#include "game/scene/sprites/game_sprites.h"
#include "platform/core/animator.h"
#include "platform/services/player_settings.h"
#include "platform/ui/outline.h"

namespace brontor::ui_kit {

Object* Box(Engine& engine, Object* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
  Object* o = engine.CreateObject(name, parent);
  o->AddComponent<RectTransform>()->SetAnchored(anchor, position, size, pivot);
  return o;
}

Object* Fill(Engine& engine, Object* parent, const std::string& name) {
  Object* o = engine.CreateObject(name, parent);
  auto* rect = o->AddComponent<RectTransform>();
  rect->SetStretch();
  // A backdrop covers the screen to its edges; what it holds keeps clear of a notch.
  rect->extendsUnderInsets = true;
  return o;
}

Image* AddImage(Object* o, Color color, ImagePtr sprite, bool catchesHits) {
  auto* image = o->AddComponent<Image>();
  image->color = color;
  image->sprite = std::move(sprite);
  image->raycastTarget = catchesHits;
  return image;
}

Text* AddLabel(Object* o, const std::string& text, float fontSize, Color color, TextAnchor alignment, float rim) {
  auto* label = o->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  if (rim > 0) {
    auto* outline = o->AddComponent<Outline>();
    outline->effectColor = palette::kInk;
    outline->effectDistance = {rim, -rim};
  }
  return label;
}

Button* AddButton(Engine& engine, Object* o, Color color, ImagePtr background, const std::string& label,
                  float fontSize, std::function<void()> onClick) {
  AddImage(o, color, std::move(background), true);
  auto* button = o->AddComponent<Button>();
  if (onClick) button->AddListener(std::move(onClick));
  if (!label.empty()) AddLabel(Fill(engine, o, "Label"), label, fontSize);
  return button;
}

Slider* AddSlider(Engine& engine, Object* o, std::function<void(float)> onChange) {
  AddImage(o, Color(0, 0, 0, 0), nullptr, true);
  Object* track = engine.CreateObject("Track", o);
  auto* trackRect = track->AddComponent<RectTransform>();
  trackRect->anchorMin = {0, 0.5f};
  trackRect->anchorMax = {1, 0.5f};
  trackRect->sizeDelta = {0, 34};
  Skin(AddImage(track, palette::kInk), "BarBack");
  Object* fill = Fill(engine, track, "Fill");
  fill->GetComponent<RectTransform>()->SetStretch(7, 7, 7, 7);
  fill->GetComponent<RectTransform>()->extendsUnderInsets = false;
  Image* fillImage = Skin(AddImage(fill, palette::kYellow), "BarFill");
  fillImage->fillMethod = FillMethod::Horizontal;
  Object* knob = Box(engine, o, "Knob", {0, 0.5f}, {0, 0}, {64, 64});
  Image* knobImage = Skin(AddImage(knob, Color::White()), "Knob");
  auto* slider = o->AddComponent<Slider>();
  slider->fill = fillImage;
  slider->knob = knob->GetComponent<RectTransform>();
  slider->targetGraphic = knobImage;
  if (onChange) slider->onValueChanged.push_back(std::move(onChange));
  slider->SetValueWithoutNotify(0);
  return slider;
}

void LargeTextLayout::Update() {
  const bool large = PlayerSettingsOf(GetEngine()).largeText;
  if (large == large_) return;
  large_ = large;
  for (const Place& p : places)
    if (RectTransform* rect = p.rect.Get()) {
      rect->anchoredPosition = large ? p.largePosition : p.position;
      rect->sizeDelta = large ? p.largeSize : p.size;
    }
}

void WhenLargeText(Object* canvas, Object* box, Vec2 position, Vec2 size) {
  auto* rect = box->GetComponent<RectTransform>();
  if (!rect) return;
  auto* layout = canvas->GetComponent<LargeTextLayout>();
  if (!layout) layout = canvas->AddComponent<LargeTextLayout>();
  layout->places.push_back({rect, rect->anchoredPosition, rect->sizeDelta, position, size});
}

void WhenLargeText(Object* box, Vec2 position, Vec2 size) {
  Object* root = box;
  while (root->Parent()) root = root->Parent();
  WhenLargeText(root, box, position, size);
}

void Beat(Object* o, float period, float amount) {
  auto* beat = o->AddComponent<Animator>();
  beat->loop = true;
  beat->unscaledTime = true;
  beat->duration = period;
  beat->pose = [period, amount](Object& target, float t) {
    float s = 1.0f + amount * std::sin(t / period * 2 * kPi);
    target.transform.SetLocalScale({s, s, 1});
  };
}

Image* Skin(Image* image, std::string_view sprite) {
  ApplySprite(*image, sprite);
  return image;
}

Object* AddBackdrop(Engine& engine, Object* canvas, Object* card) {
  Object* backdrop = Fill(engine, canvas, card->name + "Backdrop");
  AddImage(backdrop, palette::kDim, nullptr, true);
  backdrop->SetSiblingIndex(card->SiblingIndex());
  backdrop->SetActive(card->ActiveSelf());
  card->AddComponent<ShownWith>()->Followers.emplace_back(backdrop);
  return backdrop;
}

Object* Modal(Engine& engine, Object* canvas, const std::string& name, float height, float width) {
  Object* panel = Fill(engine, canvas, name);
  AddImage(panel, palette::kDim, nullptr, true);
  Skin(AddImage(Box(engine, panel, "Card", kCenter, {0, 0}, {width, height}), palette::kPanel), "Panel");
  return panel;
}

}  // namespace brontor::ui_kit
