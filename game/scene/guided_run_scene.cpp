#include "game/scene/guided_run_scene.h"

#include <algorithm>
#include <cmath>

#include "game/scene/gesture_picture.h"
#include "game/scene/hud.h"
#include "game/scene/road/traffic_templates.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/tutorial_pictures.h"
#include "game/scene/ui_kit.h"
#include "game/tutorial/tutorial_script.h"
#include "platform/core/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace brontor {

using namespace ui_kit;

namespace {

// Where the fixed triggers stand on the road. The car starts at z 10 and drives 45 units a
// game second (90 a real second): the lane lesson comes about two real seconds after the tap,
// just short of the third segment, which the lesson's end fills with traffic; the smash lesson
// follows half a second later, before that traffic is reached.
constexpr float kFirstTriggerZ = 200;
constexpr float kSecondTriggerZ = 245;
// Cones across both lanes of the two-lane road just after the smash lesson, so that three
// smashes come within a few seconds in whichever lane the player drives; the road's traffic,
// slower than the car but not standing, takes longer to catch.
constexpr float kConeRowsZ[] = {330, 400, 470};
constexpr float kConeLanesX[] = {-5, 5};
// Across every road set, high enough for any car body.
constexpr Vec3 kTriggerSize{60, 20, 2};

// The gesture pictures keep real time: they move while the game stands still.
Animator* Animate(Object* o, float period, std::function<void(Object&, float)> pose) {
  auto* clip = o->AddComponent<Animator>();
  clip->loop = true;
  clip->unscaledTime = true;
  clip->duration = period;
  clip->pose = std::move(pose);
  return clip;
}

float Wave(float t, float period) { return std::sin(t / period * 2 * kPi); }

Object* BuildTrigger(Engine& engine, Object* parent, const char* tag, float z, bool shown) {
  Object* trigger = engine.CreateObject(tag, parent);
  trigger->tag = tag;
  trigger->transform.SetLocalPosition({0, 0, z});
  // Kinematic, so the movable ones can be placed ahead of the car.
  trigger->AddComponent<RigidBody>(1.0f, true);
  trigger->AddComponent<BoxCollider>(kTriggerSize, Vec3{0, kTriggerSize.y / 2, 0}, true);
  trigger->SetActive(shown);
  return trigger;
}

void BuildStretch(Engine& engine, TutorialScript& rs, const RoadTemplates& templates) {
  Object* stretch = engine.CreateObject("TutorialGameObjects");
  if (Object* cone = templates.Obstacles.empty() ? nullptr : templates.Obstacles[0])
    for (float z : kConeRowsZ)
      for (float x : kConeLanesX) engine.Instantiate(*cone, {x, 0, z}, cone->transform.Rotation(), stretch);
  BuildTrigger(engine, stretch, "FirstTrigger", kFirstTriggerZ, true);
  BuildTrigger(engine, stretch, "SecondTrigger", kSecondTriggerZ, true);
  rs.ThirdTrigger = BuildTrigger(engine, stretch, "ThirdTrigger", 0, false);
  rs.FourthTrigger = BuildTrigger(engine, stretch, "FourthTrigger", 0, false);
  rs.FifthTrigger = BuildTrigger(engine, stretch, "FifthTrigger", 0, false);
  rs.TutorialGameObjects = stretch;
}

// The finger sweeps along the track from side to side, resting a moment at each end.
Object* BuildSwipeGesture(Engine& e, Object* picture) {
  Object* swipe = Fill(e, picture, "Swipe");
  AddImage(Box(e, swipe, "Track", kTop, {0, -70}, {480, 120}), Color::White(), PaintSwipeTrack());
  Object* hand = Box(e, swipe, "Hand", kTop, {0, -100}, {200, 260}, {0.5f, 1});
  AddImage(hand, Color::White(), PaintPointingHand());
  constexpr float kPeriod = 1.6f, kReach = 150;
  Animate(hand, kPeriod, [](Object& o, float t) {
    float x = std::clamp(1.4f * Wave(t + kPeriod / 4, kPeriod), -1.0f, 1.0f) * kReach;
    o.GetComponent<RectTransform>()->anchoredPosition = {x, -100};
  });
  return swipe;
}

// The phone rocks from side to side under the arc.
Object* BuildTiltGesture(Engine& e, Object* picture) {
  Object* tilt = Fill(e, picture, "Tilt");
  AddImage(Box(e, tilt, "Arc", kTop, {0, -20}, {480, 200}, {0.5f, 1}), Color::White(), PaintTiltArc());
  Object* phone = Box(e, tilt, "Phone", kTop, {0, -60}, {200, 320}, {0.5f, 1});
  AddImage(phone, Color::White(), PaintPhone());
  constexpr float kPeriod = 1.6f, kLean = 24;
  Animate(phone, kPeriod, [](Object& o, float t) {
    float lean = std::clamp(1.3f * Wave(t, kPeriod), -1.0f, 1.0f) * kLean;
    o.transform.SetLocalEulerAngles({0, 0, lean});
  });
  return tilt;
}

void BuildFingerTapImage(Engine& e, TutorialScript& rs, const Hud& hud) {
  Object* picture = Box(e, hud.canvas, "FingerTapImage", kCenter, {0, 190}, {520, 420});
  auto* choice = picture->AddComponent<GesturePicture>();
  choice->Swipe = BuildSwipeGesture(e, picture);
  choice->Tilt = BuildTiltGesture(e, picture);
  picture->SetActive(false);
  rs.FingerTapImage = picture;
}

// Beside the level progress bar's right end, where the guided run has no pause button, pointing
// at the bar and nodding towards it; below the bar the score would cover it.
void BuildArrow(Engine& e, TutorialScript& rs, const Hud& hud) {
  Object* bar = hud.LevelFillImage ? hud.LevelFillImage->GetObject().Parent() : nullptr;
  if (!bar) return;
  constexpr Vec2 kRightOfBar{24, 0};
  Object* arrow = Box(e, bar, "Arrow", {1, 0.5f}, kRightOfBar, {150, 150}, {0, 0.5f});
  Object* picture = Fill(e, arrow, "Picture");
  ApplySprite(*AddImage(picture, palette::kYellow), "Arrow");
  // The catalogue's arrow points right.
  picture->transform.SetLocalEulerAngles({0, 0, 180});
  constexpr float kPeriod = 0.7f, kNod = 18;
  Animate(arrow, kPeriod, [kRightOfBar](Object& o, float t) {
    o.GetComponent<RectTransform>()->anchoredPosition = kRightOfBar + Vec2{kNod * std::fabs(Wave(t, kPeriod)), 0};
  });
  arrow->SetActive(false);
  rs.Arrow = arrow;
}

// Bigger and warmer than the start screen's texts, so a lesson reads at a glance; high on the
// road, where it hides none of the traffic the lessons are about.
void StyleCaption(const Hud& hud) {
  Text* caption = hud.TutorialText;
  if (!caption) return;
  caption->fontSize = 84;
  caption->color = palette::kYellow;
  if (auto* rect = caption->GetObject().GetComponent<RectTransform>()) rect->anchoredPosition = {0, 440};
}

}  // namespace

void BuildGuidedRun(Engine& engine, TutorialScript& runStart, const Hud& hud, const RoadTemplates& templates) {
  BuildStretch(engine, runStart, templates);
  BuildFingerTapImage(engine, runStart, hud);
  BuildArrow(engine, runStart, hud);
  StyleCaption(hud);
  runStart.HealthPickup = templates.HealthPickup;
  runStart.NitroPickup = templates.NitroPickup;
}

}  // namespace brontor
