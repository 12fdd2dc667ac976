#include "game/scene/service_panels.h"

#include "game/scene/service_sprites.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "game/services/consent_manager.h"
#include "platform/ui/switch.h"

namespace brontor {

using namespace ui_kit;

namespace {

Text* Body(Engine& e, Object* card, const std::string& name, float y, float height, const std::string& text,
           float size = 44) {
  return AddLabel(Box(e, card, name, kCenter, {0, y}, {780, height}), text, size, palette::kWhite,
                  TextAnchor::MiddleCenter, 3);
}

Object* BuildFirstPanel(Engine& e, Object* canvas, ConsentManager* cm) {
  Object* panel = Modal(e, canvas, "FirstPanel", 1040);
  Object* card = panel->Child(0);
  AddImage(Box(e, card, "Icon", kCenter, {0, 380}, {170, 170}), Color::White(), ServiceIconSet().privacy);
  AddLabel(Box(e, card, "Title", kCenter, {0, 240}, {800, 100}), "YOUR PRIVACY", 72, palette::kYellow);
  Text* message = Body(e, card, "Message", 60, 260,
                       "Brontor is free to play thanks to ads. May our ad partners use data from this device to show "
                       "you ads that suit you?");
  WhenLargeText(&message->GetObject(), {0, 60}, {840, 260});
  CardButton(e, card, "AcceptButton", -150, {620, 140}, palette::kGreen, "YES, ACCEPT",
             Call(cm, &ConsentManager::OnFirstPanelAcceptClick));
  CardButton(e, card, "NoButton", -310, {620, 120}, Color::FromRgb8(120, 124, 140), "NO",
             Call(cm, &ConsentManager::OnFirstPanelNoClick));
  LinkButton(e, card, "PrivacyPolicyButton", {0, -440}, "Privacy Policy", Call(cm, &ConsentManager::OnPrivacyPolicyClick));
  panel->SetActive(false);
  return panel;
}

Object* BuildConsentPanel(Engine& e, Object* canvas, ConsentManager* cm) {
  Object* panel = Modal(e, canvas, "ConsentPanel", 1040);
  Object* card = panel->Child(0);
  AddLabel(Box(e, card, "Title", kCenter, {0, 400}, {800, 100}), "PERSONALISED ADS", 66, palette::kYellow);
  Object* switchLabel = Box(e, card, "SwitchLabel", kCenter, {-110, 250}, {520, 100});
  WhenLargeText(switchLabel, {-128, 250}, {596, 100});
  AddLabel(switchLabel, "Use my data for ads", 46, palette::kWhite,
           TextAnchor::MiddleLeft, 3);
  Switch* sm = CreateSwitch(e, card, "Switch", kCenter, {280, 250});
  sm->GetObject().tag = "Consent";
  // No consent until the player gives it.
  sm->defaultOn = false;
  cm->sm = sm;
  cm->ConsentOnText = &Body(e, card, "ConsentOnText", 40, 280,
                            "Our ad partners may use data from this device to show you ads that match your "
                            "interests.")
                           ->GetObject();
  cm->ConsentOffText = &Body(e, card, "ConsentOffText", 40, 280,
                             "You will see ads that use no data about you. They may be less interesting to you.")
                            ->GetObject();
  Body(e, card, "Note", -150, 100, "Your choice counts from the next start of the game.", 34);
  sm->onSwitchOn.push_back(Call(cm, &ConsentManager::SwitchOnEvent));
  sm->onSwitchOff.push_back(Call(cm, &ConsentManager::SwitchOffEvent));
  CardButton(e, card, "OkButton", -300, {420, 140}, palette::kGreen, "OK",
             Call(cm, &ConsentManager::OnConsentPanelOkClick))
      ->pressedByBack = true;
  LinkButton(e, card, "PrivacyPolicyButton", {0, -440}, "Privacy Policy", Call(cm, &ConsentManager::OnPrivacyPolicyClick));
  panel->SetActive(false);
  return panel;
}

}  // namespace

ConsentManager* BuildConsentDialog(Engine& engine, Object* canvas) {
  auto* cm = engine.CreateObject("ConsentManager")->AddComponent<ConsentManager>();
  cm->FirstPanel = BuildFirstPanel(engine, canvas, cm);
  cm->ConsentPanel = BuildConsentPanel(engine, canvas, cm);
  return cm;
}

}  // namespace brontor
