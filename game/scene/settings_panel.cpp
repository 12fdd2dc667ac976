#include "game/scene/settings_panel.h"

#include <cmath>
#include <string>

#include "game/scene/hud.h"
#include "game/scene/service_panels.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/services/player_settings.h"
#include "platform/ui/outline.h"
#include "platform/ui/switch.h"

namespace brontor {

using namespace ui_kit;

namespace {

constexpr GraphicsQuality kQualityOrder[SettingsPanel::kQualities] = {GraphicsQuality::Auto, GraphicsQuality::Low,
                                                                       GraphicsQuality::Medium, GraphicsQuality::High};
constexpr const char* kQualityLabels[SettingsPanel::kQualities] = {"AUTO", "LOW", "MEDIUM", "HIGH"};
// A choice not taken: a quiet slate under white words; the one taken is yellow under ink.
constexpr Color kSlate = Color(0.33f, 0.35f, 0.46f, 1);

std::string Percent(float volume) { return std::to_string(std::lround(volume * 100)) + "%"; }

void ShowChoice(Button* button, bool chosen) {
  if (!button) return;
  Object& o = button->GetObject();
  if (auto* image = o.GetComponent<Image>()) image->color = chosen ? palette::kYellow : kSlate;
  if (Object* label = o.Find("Label")) {
    if (auto* text = label->GetComponent<Text>()) text->color = chosen ? palette::kInk : palette::kWhite;
    if (auto* rim = label->GetComponent<Outline>()) rim->SetEnabled(!chosen);
  }
}

}  // namespace

PlayerSettings* SettingsPanel::Settings() const { return GetEngine().GetService<PlayerSettings>(); }

void SettingsPanel::OnDoneClick() { GetObject().SetActive(false); }

// The same choice as the control choice's, stored as it stores it; the car reads it in every
// step, so it holds from the next one.
void SettingsPanel::ChooseSteering(bool swipe) {
  GlobalVariables::swipeControl = swipe;
  GlobalVariables::Save2();
  RefreshSteering();
}

void SettingsPanel::OnQualityClick(int quality) {
  if (quality < 0 || quality >= kQualities) return;
  if (PlayerSettings* s = Settings()) s->SetQuality(kQualityOrder[quality]);
  Refresh();
}

void SettingsPanel::OnMusicVolume(float volume) {
  if (PlayerSettings* s = Settings()) s->SetMusicVolume(volume);
  Refresh();
}

void SettingsPanel::OnEffectsVolume(float volume) {
  if (PlayerSettings* s = Settings()) s->SetEffectsVolume(volume);
  Refresh();
}

void SettingsPanel::RefreshSteering() {
  const Input* input = GetEngine().GetService<Input>();
  if (Button* tilt = TiltButton.Get()) tilt->SetInteractable(!input || input->TiltAvailable());
  ShowChoice(SwipeButton.Get(), GlobalVariables::swipeControl);
  ShowChoice(TiltButton.Get(), !GlobalVariables::swipeControl);
}

void SettingsPanel::Refresh() {
  static const PlayerSettingsValues kDefaults;
  const PlayerSettings* settings = Settings();
  const PlayerSettingsValues& v = settings ? settings->Values() : kDefaults;
  if (Slider* music = MusicSlider.Get()) music->SetValueWithoutNotify(v.musicVolume);
  if (Slider* effects = EffectsSlider.Get()) effects->SetValueWithoutNotify(v.effectsVolume);
  if (Text* t = MusicValueText.Get()) t->text = Percent(v.musicVolume);
  if (Text* t = EffectsValueText.Get()) t->text = Percent(v.effectsVolume);
  for (int i = 0; i < kQualities; ++i) ShowChoice(QualityButtons[static_cast<size_t>(i)].Get(), v.quality == kQualityOrder[i]);
  for (Switch* sw : {VibrationSwitch.Get(), ReduceFlashingSwitch.Get(), ReduceMotionSwitch.Get(), LargeTextSwitch.Get()})
    if (sw) sw->RefreshLook();
  RefreshSteering();
}

namespace {

// The card's rows, in canvas units from its top left corner.
constexpr float kCardWidth = 1000, kCardHeight = 1500;
constexpr float kLeft = 50;
constexpr float kRowHeight = 100;
constexpr float kChoiceWidth = 255, kChoiceHeight = 110;
constexpr float kChoiceX[2] = {420, 695};

Object* At(Engine& e, Object* card, const std::string& name, float x, float y, float w, float h) {
  return Box(e, card, name, kTopLeft, {x, -y}, {w, h}, {0, 1});
}

Text* RowLabel(Engine& e, Object* card, const std::string& name, const std::string& text, float y, float width,
               float height = kRowHeight) {
  return AddLabel(At(e, card, name, kLeft, y, width, height), text, text_size::kBody, palette::kWhite,
                  TextAnchor::MiddleLeft, 3);
}

Button* Choice(Engine& e, Object* card, const std::string& name, const std::string& label, float x, float y,
               std::function<void()> onClick) {
  Object* o = At(e, card, name, x, y, kChoiceWidth, kChoiceHeight);
  Button* button = AddButton(e, o, kSlate, nullptr, label, text_size::kChoice, std::move(onClick));
  Skin(o->GetComponent<Image>(), "Button");
  return button;
}

// A switch row: what it does on the left, the switch at the right.
Switch* SwitchRow(Engine& e, Object* card, const std::string& name, const std::string& label, float y,
                  std::function<bool()> position, std::function<void(bool)> set) {
  RowLabel(e, card, name + "Label", label, y, 700);
  Switch* sw = CreateSwitch(e, card, name + "Switch", kTopLeft, {870, -(y + kRowHeight / 2)}, {160, 80});
  sw->position = std::move(position);
  sw->onSwitchOn.emplace_back([set] { set(true); });
  sw->onSwitchOff.emplace_back([set] { set(false); });
  return sw;
}

// The start screen's key hangs under the music's, in the top right corner, and goes with it when
// the run begins. As the music key's child it sits where the start screen's keys sit among the
// cards, beneath every one of them, and takes no other object's place.
Button* BuildStartButton(Engine& e, const Hud& hud) {
  Object* o = Box(e, hud.MusicButton, "SettingsButton", kBottom, {0, -16}, {120, 120}, {0.5f, 1});
  return AddButton(e, o, Color::White(), FindSprite("Gear"), "", 0, nullptr);
}

}  // namespace

SettingsPanel* BuildSettingsPanel(Engine& e, const Hud& hud, Button* pauseCardButton) {
  Button* startButton = BuildStartButton(e, hud);
  Object* layer = Modal(e, hud.canvas, "SettingsPanel", kCardHeight, kCardWidth);
  Object* card = layer->Child(0);
  auto* panel = layer->AddComponent<SettingsPanel>();
  Ref<SettingsPanel> ref(panel);
  auto settings = [ref]() -> PlayerSettings* { return ref ? ref->GetEngine().GetService<PlayerSettings>() : nullptr; };
  auto value = [settings](bool PlayerSettingsValues::*field) {
    return [settings, field] {
      const PlayerSettings* s = settings();
      return s ? s->Values().*field : PlayerSettingsValues{}.*field;
    };
  };

  AddLabel(At(e, card, "Title", 70, 40, kCardWidth - 140, 100), "SETTINGS", text_size::kCardTitle, palette::kYellow);

  auto volumeRow = [&](const std::string& name, const std::string& label, float y, void (SettingsPanel::*set)(float)) {
    RowLabel(e, card, name + "Label", label, y, 280);
    Slider* slider = AddSlider(e, At(e, card, name + "Slider", 350, y, 400, kRowHeight), [ref, set](float v) {
      if (ref) (ref.Get()->*set)(v);
    });
    Text* shown = AddLabel(At(e, card, name + "ValueText", 770, y, 180, kRowHeight), "100%", text_size::kBody,
                           palette::kCyan, TextAnchor::MiddleRight, 3);
    return std::pair{slider, shown};
  };
  std::tie(panel->MusicSlider, panel->MusicValueText) = volumeRow("Music", "MUSIC", 170, &SettingsPanel::OnMusicVolume);
  std::tie(panel->EffectsSlider, panel->EffectsValueText) =
      volumeRow("Effects", "EFFECTS", 290, &SettingsPanel::OnEffectsVolume);

  RowLabel(e, card, "SteeringLabel", "STEERING", 420, 350, kChoiceHeight);
  panel->SwipeButton = Choice(e, card, "SwipeButton", "SWIPE", kChoiceX[0], 420, Call(panel, &SettingsPanel::OnSwipeClick));
  panel->TiltButton = Choice(e, card, "TiltButton", "TILT", kChoiceX[1], 420, Call(panel, &SettingsPanel::OnTiltClick));

  RowLabel(e, card, "QualityLabel", "GRAPHICS", 560, 350, 2 * kChoiceHeight + 20);
  for (int i = 0; i < SettingsPanel::kQualities; ++i) {
    const float x = kChoiceX[i % 2], y = 560 + static_cast<float>(i / 2) * (kChoiceHeight + 20);
    Button* b = Choice(e, card, std::string("Quality") + kQualityLabels[i] + "Button", kQualityLabels[i], x, y, nullptr);
    OnClick(b, panel, &SettingsPanel::OnQualityClick, i);
    panel->QualityButtons[static_cast<size_t>(i)] = b;
  }

  auto set = [settings](void (PlayerSettings::*setter)(bool)) {
    return [settings, setter](bool on) {
      if (PlayerSettings* s = settings()) (s->*setter)(on);
    };
  };
  panel->VibrationSwitch = SwitchRow(e, card, "Vibration", "VIBRATION", 830, value(&PlayerSettingsValues::vibration),
                                     set(&PlayerSettings::SetVibration));
  panel->ReduceFlashingSwitch = SwitchRow(e, card, "ReduceFlashing", "REDUCE FLASHING", 950,
                                          value(&PlayerSettingsValues::reduceFlashing), set(&PlayerSettings::SetReduceFlashing));
  panel->ReduceMotionSwitch = SwitchRow(e, card, "ReduceMotion", "REDUCE MOTION", 1070,
                                        value(&PlayerSettingsValues::reduceMotion), set(&PlayerSettings::SetReduceMotion));
  panel->LargeTextSwitch = SwitchRow(e, card, "LargeText", "LARGER TEXT", 1190, value(&PlayerSettingsValues::largeText),
                                     set(&PlayerSettings::SetLargeText));

  Button* done = CardButton(e, card, "DoneButton", kCardHeight / 2 - 1395, {420, 130}, palette::kGreen, "DONE",
                            Call(panel, &SettingsPanel::OnDoneClick));
  done->pressedByBack = true;

  Ref<Object> shown(layer);
  for (Button* opener : {startButton, pauseCardButton})
    if (opener) opener->AddListener([shown] {
        if (shown) shown->SetActive(true);
      });
  layer->SetActive(false);
  return panel;
}

}  // namespace brontor
