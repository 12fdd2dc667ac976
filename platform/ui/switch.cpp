#include "platform/ui/switch.h"

#include "platform/core/preferences.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {

namespace {

constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";
// The knob keeps this many canvas units from the track's ends.
constexpr float kKnobInset = 8;

ImagePtr PillSprite() {
  static ImagePtr sprite = [] {
    SpritePainter p(128, 64);
    auto pill = shape::RoundedRect(3, 3, 122, 58, 29);
    p.FillOutlined(pill, Paint::Solid(Color::White()), Color::FromRgb8(0x1b, 0x1b, 0x2f), 3);
    return p.Finish();
  }();
  return sprite;
}

ImagePtr KnobSprite() {
  static ImagePtr sprite = [] {
    SpritePainter p(64, 64);
    p.FillOutlined(shape::Circle({32, 32}, 27), Paint::Linear({32, 5}, Color::White(), {32, 59}, Color::FromRgb8(0xd8, 0xdc, 0xe6)),
                   Color::FromRgb8(0x1b, 0x1b, 0x2f), 3);
    return p.Finish();
  }();
  return sprite;
}

}  // namespace

std::string Switch::PreferenceKey() const { return key.empty() ? GetObject().tag.str() + "Switch" : key; }

void Switch::OnEnable() {
  Selectable::OnEnable();
  if (position) {
    RefreshLook();
    return;
  }
  auto* prefs = GetEngine().GetService<Preferences>();
  std::string k = PreferenceKey();
  if (prefs && prefs->HasKey(k)) {
    isOn_ = prefs->GetString(k) == kTrue;
  } else {
    isOn_ = defaultOn;
    if (prefs) {
      prefs->SetString(k, isOn_ ? kTrue : kFalse);
      prefs->Save();
    }
  }
  RefreshLook();
}

void Switch::Toggle() {
  isOn_ = !isOn_;
  if (!position) {
    if (auto* prefs = GetEngine().GetService<Preferences>()) {
      prefs->SetString(PreferenceKey(), isOn_ ? kTrue : kFalse);
      prefs->Save();
    }
  }
  auto listeners = isOn_ ? onSwitchOn : onSwitchOff;
  // A switch for a setting kept elsewhere shows what its listeners made of the press.
  if (position) {
    for (auto& listener : listeners)
      if (listener) listener();
    RefreshLook();
    return;
  }
  RefreshLook();
  for (auto& listener : listeners)
    if (listener) listener();
}

void Switch::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  if (Image* t = track.Get()) track = map.Map(t);
  if (RectTransform* k = knob.Get()) knob = map.Map(k);
}

void Switch::RefreshLook() {
  if (position) isOn_ = position();
  if (Image* t = track.Get()) t->color = isOn_ ? onColor : offColor;
  if (RectTransform* k = knob.Get()) {
    float side = isOn_ ? 1.0f : 0.0f;
    k->anchorMin = k->anchorMax = {side, 0.5f};
    k->pivot = {side, 0.5f};
    k->anchoredPosition = {isOn_ ? -kKnobInset : kKnobInset, 0};
  }
}

Switch* CreateSwitch(Engine& engine, Object* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  Object* root = engine.CreateObject(name, parent);
  root->AddComponent<RectTransform>()->SetAnchored(anchor, position, size);
  auto* track = root->AddComponent<Image>();
  track->sprite = PillSprite();
  track->type = ImageType::Sliced;
  track->border = {31, 31, 31, 31};
  Object* knobObject = engine.CreateObject("Knob", root);
  auto* knob = knobObject->AddComponent<RectTransform>();
  float d = size.y - 2 * kKnobInset;
  knob->sizeDelta = {d, d};
  auto* knobImage = knobObject->AddComponent<Image>();
  knobImage->sprite = KnobSprite();
  knobImage->raycastTarget = false;
  auto* sw = root->AddComponent<Switch>();
  sw->track = track;
  sw->knob = knob;
  // Only the knob's own colour shows the press; the track's colour shows the position.
  sw->targetGraphic = knobImage;
  sw->RefreshLook();
  return sw;
}

}  // namespace brontor
