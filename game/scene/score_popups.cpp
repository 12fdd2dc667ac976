#include <cmath>

#include "game/audio/disable_score_text.h"
#include "game/scene/car_gear.h"
#include "game/scene/hud.h"
#include "game/scene/score_stack.h"
#include "game/scene/ui_kit.h"
#include "platform/core/animator.h"

namespace brontor {

using namespace ui_kit;

namespace {

// The floating score rises this far over its life, popping in and fading out at the end.
constexpr float kScoreLife = 1.1f;
constexpr float kScoreRise = 220;
constexpr float kScorePop = 0.35f;
// Where the scores float up from: just above the car as the chase camera sees it.
constexpr Vec2 kScoreAnchor{0, -60};

void PoseScore(Object& o, float t) {
  const float k = t / kScoreLife;
  if (auto* rect = o.GetComponent<RectTransform>()) rect->anchoredPosition = {0, kScoreRise * (1 - (1 - k) * (1 - k))};
  const float pop = 1 + kScorePop * std::max(0.0f, 1 - t / 0.15f);
  o.transform.SetLocalScale({pop, pop, 1});
  if (auto* text = o.GetComponent<Text>()) text->color.a = k < 0.6f ? 1 : std::max(0.0f, 1 - (k - 0.6f) / 0.4f);
}

Object* BuildScoreTemplate(Engine& e) {
  Object* t = e.CreateTemplate("ScoreText");
  t->AddComponent<RectTransform>()->SetAnchored(kCenter, {0, 0}, {500, 130});
  AddLabel(t, "+0", 96, palette::kOrange, TextAnchor::MiddleCenter, 6);
  t->AddComponent<DisableScoreText>();
  auto* clip = t->AddComponent<Animator>();
  clip->duration = kScoreLife;
  clip->pose = PoseScore;
  clip->events.push_back({kScoreLife, [](Object& o) {
                            if (auto* self = o.GetComponent<DisableScoreText>()) self->DisableText();
                          }});
  return t;
}

Object* Caption(Engine& e, Object* canvas, const char* name, const char* text, float y, float size, Color color) {
  Object* o = Box(e, canvas, name, kCenter, {0, y}, {1000, size * 1.3f});
  AddLabel(o, text, size, color, TextAnchor::MiddleCenter, 6);
  o->SetActive(false);
  return o;
}

}  // namespace

ScorePopups BuildScorePopups(Engine& engine, const Hud& hud) {
  ScorePopups out;
  out.ScoreTextPrefab = BuildScoreTemplate(engine);
  out.ScoreTextPos = Box(engine, hud.canvas, "ScoreTextPos", kCenter, kScoreAnchor, {10, 10});
  out.ScoreTextPos->AddComponent<ScoreStack>();
  out.LevelUpText = Caption(engine, hud.canvas, "LevelUpText", "LEVEL UP!", 420, 110, palette::kYellow);
  out.LevelChangeSpeedText = Caption(engine, hud.canvas, "LevelChangeSpeedText", "SPEED UP", 300, 64, palette::kCyan);
  out.LevelChangeHealthText = Caption(engine, hud.canvas, "LevelChangeHealthText", "FUEL UP", 210, 64, palette::kGreen);
  return out;
}

}  // namespace brontor
