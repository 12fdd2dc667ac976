#include <cmath>

#include "game/scene/run_end/run_end_panels.h"
#include "game/scene/ui_kit.h"
#include "platform/core/animator.h"

namespace brontor {

using namespace ui_kit;

namespace {

// The winnings land with a bounce: large, then settling to size.
void Land(Object* o) {
  auto* land = o->AddComponent<Animator>();
  land->duration = 0.5f;
  land->pose = [](Object& target, float t) {
    float k = t / 0.5f;
    float s = 1.0f + 0.5f * (1 - k) * (1 - k) * std::cos(k * 3 * kPi);
    target.transform.SetLocalScale({s, s, 1});
  };
}

}  // namespace

LevelCompleteScreen BuildLevelCompleteScreen(Engine& e, Object* canvas) {
  LevelCompleteScreen screen;
  screen.CoinText = Box(e, canvas, "CoinText", kCenter, {0, 500}, {1000, 130});
  // Clear of the run bar, which reaches lower under larger text.
  WhenLargeText(canvas, screen.CoinText, {0, 488}, {1000, 130});
  AddLabel(screen.CoinText, "You won :<color=yellow> $0</color>", 84, palette::kWhite, TextAnchor::MiddleCenter, 6);
  Land(screen.CoinText);
  screen.CoinText->SetActive(false);
  screen.GiftBoxPanel = Box(e, canvas, "GiftBoxPanel", kCenter, {0, 140}, {900, 520});
  screen.GiftBoxPanel->SetActive(false);
  // Empty until the level ends, so it needs no hiding.
  screen.tip2 = AddLabel(Box(e, canvas, "tip2", kCenter, {0, -420}, {960, 130}), "", 46, palette::kCyan);
  return screen;
}

}  // namespace brontor
