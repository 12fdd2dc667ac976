#include "game/scene/hud.h"

#include "game/scene/hint_sprites.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "platform/ui/canvas.h"

#include <string_view>

namespace brontor {

using namespace ui_kit;

namespace {

// The sprites the HUD uses, painted once per process.
struct HudSprites {
  ImagePtr garage = PaintGarageIcon();
  ImagePtr badge = PaintLevelBadge();
  ImagePtr swipeHint = PaintSwipeHint();
  ImagePtr tiltHint = PaintTiltHint();
};
const HudSprites& Sprites() {
  static const HudSprites sprites;
  return sprites;
}

// A gentle beat on a label that asks for a tap.
void Pulse(Object* o) { Beat(o, 1.2f, 0.06f); }

// Nothing sits in the top strip of the screen, where a phone's notch or camera may be.
constexpr float kSafeTop = 100;
// The run's bar and the counters sit on opaque backdrops of their own, so that gantry signs,
// the finish arch and the sky never run behind their words. The bar fits between the counters
// on the left and the pause button on the right, a little right of the middle to leave the
// counters room for six figures.
constexpr Vec2 kRunBarSize{460, 262};
constexpr float kRunBarShift = 24;
constexpr Vec2 kCounterSize{292, 70};
// Under larger text the bar and the counters grow to hold their words at their larger size: the
// bar as wide as the room between the counters and the pause button allows.
constexpr Vec2 kLargeRunBarSize{600, 316};
constexpr float kLargeRunBarShift = 82;
constexpr Vec2 kLargeCounterSize{300, 80};
constexpr Vec2 kHintAt{0, 230};

void BuildRunBar(Engine& e, Object* canvas, Object* bar, Hud& hud) {
  hud.RunBar = Box(e, bar, "RunBar", kTop, {kRunBarShift, -kSafeTop}, kRunBarSize, {0.5f, 1});
  WhenLargeText(canvas, hud.RunBar, {kLargeRunBarShift, -kSafeTop}, kLargeRunBarSize);
  Object* run = hud.RunBar;
  Skin(AddImage(Fill(e, run, "Backdrop"), palette::kPanel), "Panel");
  hud.LevelText2 = AddLabel(Box(e, run, "LevelText2", kTop, {0, -10}, {440, 62}, {0.5f, 1}), "Level <color=red>1</color>",
                            text_size::kHud);
  WhenLargeText(canvas, &hud.LevelText2->GetObject(), {0, -8}, {580, 74});

  Object* track = Box(e, run, "LevelBar", kTop, {0, -78}, {420, 32}, {0.5f, 1});
  WhenLargeText(canvas, track, {0, -86}, {420, 32});
  Skin(AddImage(track, palette::kInk), "BarBack");
  Object* fill = Box(e, track, "LevelFillImage", kCenter, {0, 0}, {406, 20});
  hud.LevelFillImage = Skin(AddImage(fill, palette::kYellow), "BarFill");
  hud.LevelFillImage->fillMethod = FillMethod::Horizontal;
  hud.LevelFillImage->fillAmount = 0;

  hud.ScoreText = AddLabel(Box(e, run, "ScoreText", kTop, {0, -112}, {440, 84}, {0.5f, 1}), "0", text_size::kScore,
                           palette::kYellow, TextAnchor::MiddleCenter, 5);
  hud.TargetText =
      AddLabel(Box(e, run, "TargetText", kTop, {0, -198}, {440, 58}, {0.5f, 1}), "Target. 1000", text_size::kHud);
  hud.ScoreText->bestFit = hud.TargetText->bestFit = true;
  WhenLargeText(canvas, &hud.ScoreText->GetObject(), {0, -122}, {580, 100});
  WhenLargeText(canvas, &hud.TargetText->GetObject(), {0, -226}, {580, 74});
}

void BuildTopBar(Engine& e, Object* canvas, Hud& hud) {
  const HudSprites& sprites = Sprites();
  Object* bar = Box(e, canvas, "TopBar", kTop, {0, 0}, {1080, 360}, {0.5f, 1});
  BuildRunBar(e, canvas, bar, hud);

  auto counter = [&](const char* name, const char* textName, std::string_view icon, float y, float largeY, Color color) {
    Object* holder = Box(e, bar, name, kTopLeft, {18, y}, kCounterSize, {0, 1});
    WhenLargeText(canvas, holder, {18, largeY}, kLargeCounterSize);
    Skin(AddImage(holder, palette::kInk), "Panel");
    Skin(AddImage(Box(e, holder, "Icon", {0, 0.5f}, {38, 0}, {54, 54}), Color::White()), icon);
    Text* label = AddLabel(Box(e, holder, textName, {0, 0.5f}, {72, 0}, {212, 64}, {0, 0.5f}), "0", text_size::kHud,
                           color, TextAnchor::MiddleLeft);
    WhenLargeText(canvas, &label->GetObject(), {68, 0}, {228, 76});
    label->bestFit = true;
    return label;
  };
  hud.DiamondText = counter("DiamondCounter", "DiamondText", "Diamond", -kSafeTop, -kSafeTop, palette::kCyan);
  hud.totalCoinsText =
      counter("CoinCounter", "totalCoinsText", "Coin", -kSafeTop - 82, -kSafeTop - 90, palette::kYellow);
  hud.totalCoinsText->text = "$0";

  hud.PauseButton = Box(e, canvas, "PauseButton", kTopRight, {-26, -kSafeTop}, {120, 120}, {1, 1});
  Button* pause = AddButton(e, hud.PauseButton, Color::White(), FindSprite("Pause"), "", 0, nullptr);
  // In reach through a run, so the keys leave it be (the arrows steer then); Escape pauses.
  pause->focusable = false;
  pause->pressedByBack = true;
  hud.PauseButton->SetActive(false);
  hud.HomeButton = Box(e, canvas, "HomeButton", kTopRight, {-26, -kSafeTop}, {120, 120}, {1, 1});
  AddButton(e, hud.HomeButton, Color::White(), sprites.garage, "", 0, nullptr);
  hud.MusicButton = Box(e, canvas, "MusicButton", kTopRight, {-26, -kSafeTop - 136}, {120, 120}, {1, 1});
  AddButton(e, hud.MusicButton, Color::White(), FindSprite("MusicOn"), "", 0, nullptr);
}

void BuildStartScreen(Engine& e, Object* canvas, Hud& hud) {
  const HudSprites& sprites = Sprites();
  hud.Holder = Box(e, canvas, "Holder", kCenter, {0, 520}, {1000, 260});
  Object* titleBox = Box(e, hud.Holder, "Title", kCenter, {0, 40}, {1000, 170});
  // The name stays clear of the music and settings keys whatever the text size: it is as large
  // as a name can be already.
  WhenLargeText(titleBox, {0, 40}, {800, 170});
  Text* title = AddLabel(titleBox, "BRONTOR", 150, palette::kYellow, TextAnchor::MiddleCenter, 8);
  (void)title;
  AddLabel(Box(e, hud.Holder, "Tagline", kCenter, {0, -90}, {1000, 60}), "SMASH  \u00B7  DODGE  \u00B7  DRIVE", 40, palette::kCyan);

  hud.LevelText = Box(e, canvas, "LevelText", kCenter, {0, 200}, {300, 300});
  AddImage(hud.LevelText, Color::White(), sprites.badge);
  AddLabel(hud.LevelText, "1", 150, palette::kWhite, TextAnchor::MiddleCenter, 6);

  hud.TapText = Box(e, canvas, "TapText", kCenter, {0, -16}, {1000, 90});
  AddLabel(hud.TapText, "Target : <color=red>1000</color>", 72);
  hud.ContinueText = Box(e, canvas, "ContinueText", kCenter, {0, -170}, {1000, 100});
  AddLabel(hud.ContinueText, "(Tap to Start)", 66, palette::kWhite, TextAnchor::MiddleCenter, 5);
  Pulse(hud.ContinueText);
  hud.UpgradePanel = Box(e, canvas, "UpgradePanel", kBottom, {0, 60}, {1000, 300}, {0.5f, 0});

  hud.TutorialText = AddLabel(Box(e, canvas, "TutorialText", kCenter, {0, 300}, {1000, 200}), "", 60);

  // The steering hints float over the road ahead, well above the car and its fuel bar.
  hud.TapImage = Box(e, canvas, "TapImage", kCenter, kHintAt, {420, 300});
  AddImage(Fill(e, hud.TapImage, "Picture"), Color::White(), sprites.swipeHint);
  hud.TapImage->SetActive(false);
  hud.TiltImage = Box(e, canvas, "TiltImage", kCenter, kHintAt, {420, 300});
  AddImage(Fill(e, hud.TiltImage, "Picture"), Color::White(), sprites.tiltHint);
  hud.TiltImage->SetActive(false);
}

void BuildControlPanel(Engine& e, Object* canvas, Hud& hud) {
  const HudSprites& sprites = Sprites();
  hud.ControlOptionPanel = Modal(e, canvas, "ControlOptionPanel", 760);
  Object* card = hud.ControlOptionPanel->Child(0);
  Object* title = Box(e, card, "Title", kTop, {0, -90}, {800, 100});
  WhenLargeText(title, {0, -90}, {870, 100});
  AddLabel(title, "HOW DO YOU STEER?", 64, palette::kYellow);
  Object* swipe = Box(e, card, "SwipeButton", kCenter, {-200, -40}, {340, 420});
  hud.SwipeButton = AddButton(e, swipe, palette::kCyan, nullptr, "", 0, nullptr);
  Skin(swipe->GetComponent<Image>(), "Button");
  AddImage(Box(e, swipe, "Icon", kCenter, {0, 40}, {240, 180}), Color::White(), sprites.swipeHint);
  AddLabel(Box(e, swipe, "Label", kBottom, {0, 70}, {300, 80}), "SWIPE", 60);
  Object* tilt = Box(e, card, "TiltButton", kCenter, {200, -40}, {340, 420});
  hud.TiltButton = AddButton(e, tilt, palette::kOrange, nullptr, "", 0, nullptr);
  Skin(tilt->GetComponent<Image>(), "Button");
  AddImage(Box(e, tilt, "Icon", kCenter, {0, 40}, {240, 180}), Color::White(), sprites.tiltHint);
  AddLabel(Box(e, tilt, "Label", kBottom, {0, 70}, {300, 80}), "TILT", 60);
  hud.ControlOptionPanel->SetActive(false);
}

void BuildNewTrackPanel(Engine& e, Object* canvas, Hud& hud) {
  // The picture sits at child 4, where the run controller puts the new road's sprite.
  hud.NewTrackPanel = Fill(e, canvas, "NewTrackPanel");
  AddImage(hud.NewTrackPanel, palette::kDim, nullptr, true);
  Skin(AddImage(Box(e, hud.NewTrackPanel, "Card", kCenter, {0, 0}, {900, 1000}), palette::kPanel), "Panel");
  AddLabel(Box(e, hud.NewTrackPanel, "Title", kCenter, {0, 390}, {800, 110}), "NEW TRACK!", 84, palette::kYellow, TextAnchor::MiddleCenter, 6);
  AddLabel(Box(e, hud.NewTrackPanel, "Message", kCenter, {0, 280}, {800, 80}), "More lanes, more traffic.", 48);
  Skin(AddImage(Box(e, hud.NewTrackPanel, "Frame", kCenter, {0, 20}, {740, 470}), palette::kInk), "Panel");
  AddImage(Box(e, hud.NewTrackPanel, "Picture", kCenter, {0, 20}, {720, 450}), Color::White());
  Object* play = Box(e, hud.NewTrackPanel, "PlayButton", kCenter, {0, -380}, {420, 150});
  hud.NewTrackPlayButton = AddButton(e, play, palette::kGreen, nullptr, "PLAY", 72, nullptr);
  Skin(play->GetComponent<Image>(), "Button");
  hud.NewTrackPanel->SetActive(false);
}

}  // namespace

Hud BuildHud(Engine& engine) {
  Hud hud;
  hud.canvas = engine.CreateObject("Canvas");
  hud.canvas->AddComponent<Canvas>();
  BuildTopBar(engine, hud.canvas, hud);
  BuildStartScreen(engine, hud.canvas, hud);
  BuildControlPanel(engine, hud.canvas, hud);
  BuildNewTrackPanel(engine, hud.canvas, hud);
  return hud;
}

}  // namespace brontor
