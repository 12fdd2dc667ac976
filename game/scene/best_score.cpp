/*
 * Keeps the stored best score up to date and shows it on the start screen and the final panel.
 * Start loads the best, Update waits for the run to finish or end, and the panel's hook asks for
 * the same recording when it appears. Whichever comes first does the work, since recorded_ turns
 * later calls away.
 */
#include "game/scene/best_score.h"

#include <string>

#include "game/run/game_controller.h"
#include "game/scene/hud.h"
#include "game/scene/run_hud.h"
#include "game/scene/shown_with.h"
#include "game/scene/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/ui/text.h"

namespace brontor {

void BestScore::Start() {
  if (auto* prefs = GetEngine().GetService<Preferences>()) best_ = prefs->GetInt(kKey, 0);
  if (StartText) {
    StartText->text = "Best : " + std::to_string(best_);
    StartText->GetObject().SetActive(best_ > 0);
  }
}

void BestScore::Update() {
  if (!Run || recorded_) return;
  const RunPhase phase = Run->Phase();
  if (phase == RunPhase::Finished || phase == RunPhase::Over) Record();
}

void BestScore::Record() {
  // A tie is not a new best: with 500 stored, 500 leaves beaten_ false and the store untouched,
  // while 501 is saved and announced.
  if (recorded_ || !Run) return;
  recorded_ = true;
  const int score = static_cast<int>(Run->currentScore);
  if (score <= best_) return;
  best_ = score;
  beaten_ = true;
  if (auto* prefs = GetEngine().GetService<Preferences>()) {
    prefs->SetInt(kKey, best_);
    prefs->Save();
  }
}

void BestScore::OnFinalPanelShown() {
  // The panel may appear before Update has seen the run's end, so the score is taken in before the
  // text is written.
  Record();
  if (!FinalText) return;
  FinalText->text = (beaten_ ? "New best : " : "Best : ") + std::to_string(best_);
  FinalText->color = beaten_ ? ui_kit::palette::kYellow : ui_kit::palette::kCyan;
}

void BuildBestScore(Engine& e, GameController& gc, const Hud& hud) {
  using namespace ui_kit;
  auto* best = hud.canvas->AddComponent<BestScore>();
  best->Run = &gc;
  // Between the target and the call to tap; it goes with the rest of the start screen.
  Object* start = Box(e, hud.canvas, "BestText", kCenter, {0, -88}, {1000, 60});
  best->StartText = AddLabel(start, "", text_size::kBody, palette::kCyan);
  start->SetSiblingIndex(hud.ContinueText->SiblingIndex());
  // Hidden until Start has read the store, so a player with no best sees no "Best : 0".
  start->SetActive(false);
  if (auto* run = hud.canvas->GetComponent<RunHud>()) run->StartOnly.emplace_back(start);
  if (Object* panel = gc.FinalPanel.Get()) {
    best->FinalText = AddLabel(Box(e, panel->Child(0), "BestText", kTop, {0, -390}, {820, 64}), "", 50, palette::kCyan);
    Ref<BestScore> keeper(best);
    panel->AddComponent<ShownWith>()->OnShown = [keeper] {
      if (keeper) keeper->OnFinalPanelShown();
    };
  }
}

}  // namespace brontor
