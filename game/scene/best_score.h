#pragma once

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace brontor {

class GameController;
class Text;

// The player's best score, kept in the preference store under its own key (the save records'
// high score is left as the records have it). A run's end, the line crossed or the run over,
// that beats it stores it; the start screen shows it once there is one, and the final panel
// shows it the moment it appears, saying so when this run set it.
class BestScore : public ComponentT<BestScore> {
 public:
  static constexpr const char* kKey = "BestScore";

  Ref<GameController> Run;
  Ref<Text> StartText;
  Ref<Text> FinalText;

  void Start() override;
  void Update() override;
  // Takes in the run's score once its end has come, then shows the best on the final panel.
  void OnFinalPanelShown();
  int Best() const { return best_; }

 private:
  void Record();

  int best_ = 0;
  bool recorded_ = false;
  bool beaten_ = false;
};

struct Hud;

// The best score's labels on the start screen and the final panel's card, and its keeper.
void BuildBestScore(Engine& engine, GameController& gc, const Hud& hud);

}  // namespace brontor
