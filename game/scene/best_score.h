#pragma once

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace brontor {

class GameController;
class Text;

// The player's best score: the save record's high score, which the run's end stores where it is
// beaten. The start screen shows it once there is one, and the final panel shows it the moment
// it appears, saying so when this run set it.
class BestScore : public ComponentT<BestScore> {
 public:
  // Where the build before kept the best, in the preference store; taken in once, at a scene's
  // start, where it is higher than the record's.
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

  int best_ = 0;  // as the run began
  bool recorded_ = false;
  bool beaten_ = false;
};

struct Hud;

// The best score's labels on the start screen and the final panel's card, and its keeper.
void BuildBestScore(Engine& engine, GameController& gc, const Hud& hud);

}  // namespace brontor
