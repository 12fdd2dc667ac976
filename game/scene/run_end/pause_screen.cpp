#include "game/scene/run_end/run_end_panels.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "platform/ui/button.h"

namespace brontor {

using namespace ui_kit;

PauseScreen BuildPauseScreen(Engine& e, Object* canvas, Object* pauseButton) {
  PauseScreen screen;
  Object* pause = Modal(e, canvas, "PauseText", 800, 860);
  Object* card = pause->Child(0);
  AddLabel(Box(e, card, "Label", kTop, {0, -150}, {800, 190}), "PAUSED", 150, palette::kYellow, TextAnchor::MiddleCenter, 10);
  // A big play key on the card as well as the small one in the corner.
  Object* resume = Box(e, card, "ResumeButton", kBottom, {0, 310}, {520, 150});
  screen.resumeButton = AddButton(e, resume, palette::kGreen, nullptr, "", 0, nullptr);
  Skin(resume->GetComponent<Image>(), "Button");
  Skin(AddImage(Box(e, resume, "Icon", {0, 0.5f}, {100, 6}, {84, 84}), Color::White()), "Play");
  AddLabel(Box(e, resume, "Label", kCenter, {40, 0}, {380, 150}), "DRIVE ON", text_size::kButton);
  Object* settings = Box(e, card, "SettingsButton", kBottom, {0, 130}, {520, 130});
  screen.settingsButton = AddButton(e, settings, palette::kCyan, nullptr, "", 0, nullptr);
  Skin(settings->GetComponent<Image>(), "Button");
  Skin(AddImage(Box(e, settings, "Icon", {0, 0.5f}, {90, 4}, {80, 80}), Color::White()), "Gear");
  AddLabel(Box(e, settings, "Label", kCenter, {40, 0}, {380, 130}), "SETTINGS", text_size::kButton);
  if (pauseButton) pause->SetSiblingIndex(pauseButton->SiblingIndex());
  pause->SetActive(false);
  screen.PauseText = pause;
  return screen;
}

}  // namespace brontor
