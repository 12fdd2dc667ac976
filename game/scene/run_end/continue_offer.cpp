#include "game/scene/run_end/run_end_panels.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/ui_kit.h"
#include "platform/ui/sprite_painter.h"

namespace brontor {

using namespace ui_kit;

namespace {

// The quiet choice beside the big green one.
constexpr Color kDeclineGrey = Color(0.47f, 0.49f, 0.55f, 1);

ImagePtr PaintDisc() {
  SpritePainter p(256, 256);
  p.FillCircle({128, 128}, 126, Color::White());
  return p.Finish();
}

ImagePtr PaintRing() {
  SpritePainter p(256, 256);
  p.Fill(shape::Ring({128, 128}, 118, 14), Color::White());
  return p.Finish();
}

struct OfferSprites {
  ImagePtr disc = PaintDisc();
  ImagePtr ring = PaintRing();
};
const OfferSprites& Sprites() {
  static const OfferSprites sprites;
  return sprites;
}

// The face over the fill: what the button offers.
void BuildFace(Engine& e, Object* button) {
  Object* face = Box(e, button, "Face", kCenter, {0, 0}, {430, 430});
  AddImage(face, palette::kInk, Sprites().disc);
  AddImage(Box(e, face, "Icon", kCenter, {0, 80}, {150, 150}), palette::kGreen, FindSprite("Play"));
  AddLabel(Box(e, face, "Label", kCenter, {0, -40}, {400, 90}), "CONTINUE", 72, palette::kWhite);
  AddLabel(Box(e, face, "Hint", kCenter, {0, -115}, {400, 60}), "watch a video", 40, palette::kCyan);
}

// The last five seconds: a red rim that beats around the button. It keeps real time, as the
// countdown does while the scene is frozen.
void BuildHurry(Engine& e, Object* button) {
  Object* hurry = Box(e, button, "Hurry", kCenter, {0, 0}, {640, 640});
  AddImage(hurry, palette::kRed, Sprites().ring);
  AddLabel(Box(e, hurry, "Label", kCenter, {0, 375}, {600, 90}), "HURRY!", 76, palette::kRed, TextAnchor::MiddleCenter, 6);
  Beat(hurry, 0.5f, 0.05f);
  hurry->SetActive(false);
}

}  // namespace

ContinueOffer BuildContinueOffer(Engine& e, Object* canvas) {
  ContinueOffer offer;
  Object* button = Box(e, canvas, "ContinueButton", kCenter, {0, 20}, {560, 560});
  offer.continueButton = AddButton(e, button, palette::kGreen, Sprites().disc, "", 0, nullptr);
  Image* fill = button->GetComponent<Image>();
  fill->fillMethod = FillMethod::Radial360;
  fill->fillOrigin = fill_origin::kRadialTop;
  fill->fillClockwise = false;
  BuildFace(e, button);
  BuildHurry(e, button);
  Object* decline = Box(e, button, "NoThanksButton", kCenter, {0, -470}, {460, 120});
  offer.declineButton = AddButton(e, decline, kDeclineGrey, nullptr, "No thanks", 54, nullptr);
  Skin(decline->GetComponent<Image>(), "Button");
  // The run controller names what ended the run each time it makes the offer.
  offer.ContinueTitle = AddLabel(Box(e, button, "Title", kCenter, {0, 500}, {1000, 130}), "OUT OF FUEL!", 100,
                                 palette::kOrange, TextAnchor::MiddleCenter, 8);
  button->SetActive(false);
  // The offer is a card of its own: the frozen road behind it is dimmed and takes no taps.
  AddBackdrop(e, canvas, button);
  offer.ContinueButton = button;
  return offer;
}

}  // namespace brontor
