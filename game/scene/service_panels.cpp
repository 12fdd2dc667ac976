#include "game/scene/service_panels.h"

#include "game/scene/hud.h"
#include "game/scene/service_sprites.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "game/services/consent_manager.h"
#include "game/services/native_share_script.h"
#include "game/services/rate_pop_up.h"
#include "game/services/rating_prompt_panel.h"
#include "game/services/share_sheet_panel.h"
#include "platform/services/attribution.h"
#include "platform/services/settings.h"

namespace brontor {

using namespace ui_kit;

namespace {

Button* RoundButton(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 pivot,
                    ImagePtr icon, std::function<void()> onClick) {
  Object* o = Box(e, parent, name, anchor, position, {124, 124}, pivot);
  return AddButton(e, o, Color::White(), std::move(icon), "", 0, std::move(onClick));
}

void BuildRatingPrompt(Engine& e, Object* canvas) {
  auto* view = e.CreateObject("RatingPromptPanel")->AddComponent<RatingPromptPanel>();
  Object* prompt = Modal(e, canvas, "RatePrompt", 980);
  Object* card = prompt->Child(0);
  Object* title = Box(e, card, "Title", kCenter, {0, 370}, {820, 100});
  AddLabel(title, "ENJOYING BRONTOR?", 68, palette::kYellow);
  // Under larger text the card widens for its title to keep one line.
  WhenLargeText(card, {0, 0}, {1000, 980});
  WhenLargeText(title, {0, 370}, {940, 100});
  for (int i = 0; i < 5; ++i)
    AddImage(Box(e, card, "Star", kCenter, {static_cast<float>(i - 2) * 136, 225}, {124, 124}), Color::White(),
             ServiceIconSet().star);
  AddLabel(Box(e, card, "Message", kCenter, {0, 60}, {780, 170}),
           "A quick rating helps other drivers find the game. It only takes a moment.", 44, palette::kWhite,
           TextAnchor::MiddleCenter, 3);
  CardButton(e, card, "RateNowButton", -120, {620, 140}, palette::kGreen, "RATE NOW",
             Call(view, &RatingPromptPanel::OnRateClick));
  CardButton(e, card, "LaterButton", -275, {620, 120}, palette::kCyan, "LATER",
             Call(view, &RatingPromptPanel::OnLaterClick))
      ->pressedByBack = true;
  LinkButton(e, card, "NoThanksButton", {0, -400}, "No, thanks", Call(view, &RatingPromptPanel::OnNoThanksClick));
  prompt->SetActive(false);
  view->Prompt = prompt;
}

void BuildShareSheet(Engine& e, Object* canvas) {
  auto* view = e.CreateObject("ShareSheetPanel")->AddComponent<ShareSheetPanel>();
  Object* sheet = Modal(e, canvas, "ShareSheet", 1560);
  Object* card = sheet->Child(0);
  AddLabel(Box(e, card, "Title", kCenter, {0, 700}, {820, 90}), "SHARE", 66, palette::kYellow);
  Object* frame = Box(e, card, "Frame", kCenter, {0, 270}, {430, 740});
  ApplySprite(*AddImage(frame, palette::kInk), "Panel");
  view->NoPictureText = Box(e, frame, "NoPictureText", kCenter, {0, 0}, {380, 200});
  AddLabel(view->NoPictureText.Get(), "No picture was taken", 40, palette::kWhite, TextAnchor::MiddleCenter, 3);
  view->Picture = AddImage(Box(e, frame, "Picture", kCenter, {0, 0}, {405, 720}), Color::White());
  view->Picture->preserveAspect = true;
  view->SubjectText = AddLabel(Box(e, card, "SubjectText", kCenter, {0, -165}, {840, 80}), "", 54, palette::kYellow);
  view->MessageText = AddLabel(Box(e, card, "MessageText", kCenter, {0, -280}, {840, 130}), "", text_size::kBody,
                               palette::kWhite, TextAnchor::MiddleCenter, 3);
  view->MessageText->richText = false;
  view->MessageText->bestFit = true;
  // The link on one line, as small as it must be to stay whole.
  view->LinkText = AddLabel(Box(e, card, "LinkText", kCenter, {0, -385}, {840, 60}), "", text_size::kSmall,
                            palette::kCyan, TextAnchor::MiddleCenter, 3);
  view->LinkText->richText = false;
  view->LinkText->bestFit = true;
  Object* copied = Box(e, card, "CopiedText", kCenter, {0, -490}, {840, 70});
  // Two lines under larger text.
  WhenLargeText(copied, {0, -490}, {840, 110});
  AddLabel(copied, "Copied to the clipboard: paste it to share.", text_size::kSmall, palette::kWhite,
           TextAnchor::MiddleCenter, 3)
      ->bestFit = true;
  CardButton(e, card, "CloseButton", -670, {420, 130}, palette::kOrange, "CLOSE",
             Call(view, &ShareSheetPanel::OnCloseClick))
      ->pressedByBack = true;
  sheet->SetActive(false);
  view->Sheet = sheet;
}

void BuildAttribution(Engine& e) {
  const Settings& settings = SettingsOf(e);
  auto* config = e.CreateObject("AttributionConfiguration")->AddComponent<AttributionConfiguration>();
  config->config = {settings.attribution.appId, settings.attribution.devKey, settings.attribution.debug};
}

}  // namespace

Object* LinkButton(Engine& engine, Object* parent, const std::string& name, Vec2 position, const std::string& label,
                   std::function<void()> onClick) {
  Object* o = Box(engine, parent, name, kCenter, position, {520, 80});
  // A clear hit area under the label.
  AddImage(o, Color(0, 0, 0, 0), nullptr, true);
  o->AddComponent<Button>()->AddListener(std::move(onClick));
  AddLabel(Fill(engine, o, "Label"), label, 44, palette::kCyan, TextAnchor::MiddleCenter, 3);
  return o;
}

Button* CardButton(Engine& engine, Object* card, const std::string& name, float y, Vec2 size, Color color,
                   const std::string& label, std::function<void()> onClick) {
  Object* o = Box(engine, card, name, kCenter, {0, y}, size);
  Button* button = AddButton(engine, o, color, nullptr, label, 60, std::move(onClick));
  ApplySprite(*o->GetComponent<Image>(), "Button");
  return button;
}

Object* AddShareButton(Engine& engine, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                       Vec2 pivot) {
  // On an object that is always shown: hiding the button's screen must not stop a share under way.
  auto* share = engine.FindObjectOfType<NativeShareScript>();
  if (!share) share = engine.CreateObject("NativeShareScript")->AddComponent<NativeShareScript>();
  return &RoundButton(engine, parent, name, anchor, position, pivot, ServiceIconSet().share,
                      Call(share, &NativeShareScript::ScreenshotNShare))
              ->GetObject();
}

void BuildServicePanels(Engine& engine, const Hud& hud) {
  auto* rate = engine.CreateObject("RatePopUp")->AddComponent<RatePopUp>();
  BuildAttribution(engine);
  ConsentManager* consent = BuildConsentDialog(engine, hud.canvas);

  // The start screen's corners just above the upgrades: privacy on the left, rate and share on
  // the right. They go with the start screen when the run begins.
  RoundButton(engine, hud.UpgradePanel, "ConsentButton", kTopLeft, {0, 24}, {0, 0}, ServiceIconSet().privacy,
              Call(consent, &ConsentManager::OnConsentButtonClicked));
  RoundButton(engine, hud.UpgradePanel, "RateButton", kTopRight, {-148, 24}, {1, 0}, ServiceIconSet().rate,
              Call(rate, &RatePopUp::ForceShowPopup));
  AddShareButton(engine, hud.UpgradePanel, "ShareButton", kTopRight, {0, 24}, {1, 0});
  // The final panel's card, beside the play-again button: a run worth showing off.
  if (Object* card = engine.FindAny("FinalPanel/Card"))
    AddShareButton(engine, card, "ShareButton", kBottom, {372, 130}, {0.5f, 0.5f});
  // A new track reached is the moment a player is most pleased with the game.
  hud.NewTrackPlayButton->AddListener(Call(rate, &RatePopUp::IncreaseCustomEvents));

  BuildRatingPrompt(engine, hud.canvas);
  BuildShareSheet(engine, hud.canvas);
}

}  // namespace brontor
