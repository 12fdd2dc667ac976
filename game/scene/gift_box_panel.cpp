#include "game/scene/gift_box_panel.h"

#include <cmath>

#include "game/car/move_car.h"
#include "game/garage/gift_box_script.h"
#include "game/run/game_controller.h"
#include "game/garage/open_gift_box_event.h"
#include "game/scene/car_pictures.h"
#include "game/scene/sprites/game_sprites.h"
#include "game/scene/sprites/gift_box_sprites.h"
#include "game/scene/ui_kit.h"
#include "platform/core/animator.h"

namespace brontor {

using namespace ui_kit;

namespace {

constexpr Vec2 kBoxPosition{0, 40};
constexpr Vec2 kBoxSize{400, 400};
// The box shakes harder and swells for a moment, then its lid comes off.
constexpr float kOpeningSeconds = 1.4f;

void AddOpening(Object* box) {
  auto* opening = box->AddComponent<Animator>();
  opening->unscaledTime = true;
  opening->duration = kOpeningSeconds;
  opening->pose = [](Object& o, float t) {
    const float k = t / kOpeningSeconds;
    o.transform.SetLocalRotation(Quat::Euler(0, 0, std::sin(t * 40) * 10 * k));
    const float s = 1 + 0.18f * k * k;
    o.transform.SetLocalScale({s, s, 1});
  };
  opening->events.push_back({kOpeningSeconds, [](Object& o) {
                               if (auto* hook = o.GetComponent<OpenGiftBoxEvent>()) hook->CallGiftOpen();
                             }});
  opening->SetEnabled(false);
}

}  // namespace

void BuildGiftBox(Engine& e, Object* panel, Object* player, MoveCar* mc, GameController* gc) {
  auto* box = panel->AddComponent<GiftBoxScript>();
  // Larger than any screen, wherever the panel sits on it.
  Object* blocker = Box(e, panel, "TapBlocker", kCenter, {0, 0}, {6000, 8000});
  AddImage(blocker, Color(0, 0, 0, 0), nullptr, true);
  blocker->SetActive(false);

  Object* closed = Box(e, panel, "GiftBoxClosed", kCenter, kBoxPosition, kBoxSize);
  AddImage(closed, Color(0.22f, 0.2f, 0.32f, 0.9f), GiftBoxClosedSprite());
  Image* fill = AddImage(Fill(e, closed, "Fill"), Color::White(), GiftBoxClosedSprite());
  fill->fillMethod = FillMethod::Vertical;
  fill->fillOrigin = fill_origin::kBottom;
  fill->fillAmount = 0;
  closed->AddComponent<OpenGiftBoxEvent>();
  AddOpening(closed);

  Object* opened = Box(e, panel, "GiftBoxOpened", kCenter, kBoxPosition, kBoxSize);
  AddImage(opened, Color::White(), GiftBoxOpenedSprite());
  opened->SetActive(false);

  Object* reward = Box(e, panel, "Reward", kCenter, kBoxPosition, {460, 280});
  AddImage(reward, Color::White())->preserveAspect = true;
  AddLabel(Box(e, reward, "Title", kTop, {0, 70}, {700, 90}), "YOUR REWARD!", 70, palette::kYellow, TextAnchor::MiddleCenter, 6);
  Object* collect = Box(e, reward, "CollectButton", kBottom, {0, -90}, {420, 130});
  OnClick(AddButton(e, collect, palette::kGreen, nullptr, "COLLECT", 62, nullptr), box, &GiftBoxScript::OnRewardCollect);
  Skin(collect->GetComponent<Image>(), "Button");
  reward->SetActive(false);

  box->GiftBoxClosed = closed;
  box->GiftBoxOpened = opened;
  box->Reward = reward;
  box->TapBlocker = blocker;
  box->Player = player;
  box->mc = mc;
  box->gc = gc;
  box->RewardSprites = {CarPicture(e, 1), FindSprite("Diamond"), FindSprite("Coin"), FindSprite("Nitro"), FindSprite("FuelCan")};
  box->SportsCarSprite = CarPicture(e, 4);
}

}  // namespace brontor
