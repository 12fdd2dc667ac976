#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/lifetime.h"

namespace brontor {

class Button;
class Engine;
class Object;
class PlayerSettings;
class Slider;
class Switch;
class Text;
struct Hud;

// The player's settings card: the two volumes, the steering, the picture's quality, vibration
// and the three comforts (less flashing, less motion, larger text). Every control stores its
// choice the moment it is made and the choice is in force at once: the player's settings where
// the effects read them, the steering in save record 2 as the control choice stores it.
class SettingsPanel : public ComponentT<SettingsPanel> {
 public:
  // The order of the quality buttons: automatic, low, medium, high.
  static constexpr int kQualities = 4;

  Ref<Slider> MusicSlider;
  Ref<Slider> EffectsSlider;
  Ref<Text> MusicValueText;
  Ref<Text> EffectsValueText;
  Ref<Button> SwipeButton;
  Ref<Button> TiltButton;
  std::array<Ref<Button>, kQualities> QualityButtons;
  Ref<Switch> VibrationSwitch;
  Ref<Switch> ReduceFlashingSwitch;
  Ref<Switch> ReduceMotionSwitch;
  Ref<Switch> LargeTextSwitch;

  void OnEnable() override { Refresh(); }
  // The steering can be offered tilt while the card is up (a phone browser grants its motion
  // sensor after a tap), and chosen on the control choice meanwhile.
  void Update() override { RefreshSteering(); }

  void OnDoneClick();
  void OnSwipeClick() { ChooseSteering(true); }
  void OnTiltClick() { ChooseSteering(false); }
  void OnQualityClick(int quality);
  void OnMusicVolume(float volume);
  void OnEffectsVolume(float volume);
  // Every control as the settings stand.
  void Refresh();

 private:
  PlayerSettings* Settings() const;
  void ChooseSteering(bool swipe);
  void RefreshSteering();
};

// The start screen's settings button and the card, hidden, over everything else the HUD's
// canvas holds; the pause card's button opens it too.
SettingsPanel* BuildSettingsPanel(Engine& engine, const Hud& hud, Button* pauseCardButton);

}  // namespace brontor
