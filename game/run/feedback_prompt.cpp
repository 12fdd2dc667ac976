#include "game/run/game_controller.h"

#include "game/run/design_event.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/analytics.h"

namespace brontor {
namespace {

// The two feedback forms: one for regular players, one for players who come back after a while.
constexpr const char* kRegularFeedbackForm = "https://brontor.example/feedback/regular";
constexpr const char* kReturningFeedbackForm = "https://brontor.example/feedback/returning";

void OpenFeedbackForm(const char* address) { Log::Info(std::string("Feedback form: ") + address); }

}  // namespace

// Child 1 of the panel speaks to regular players, child 2 to players who come back.
void GameController::ShowFeedbackPrompt(bool regular) {
  if (FeedbackPanel) {
    FeedbackPanel->SetActive(true);
    if (Object* content = FeedbackPanel->Child(regular ? 1 : 2)) content->SetActive(true);
  }
  engaged = regular;
  SendDesignEvent(GetEngine(), regular ? "FeedbackPanelEngagedOpened" : "FeedbackPanelDisengagedOpened", 1);
}

void GameController::OnFeedbackSendClick() {
  OpenFeedbackForm(engaged ? kRegularFeedbackForm : kReturningFeedbackForm);
  SendDesignEvent(GetEngine(), engaged ? "FeedbackPanelEngagedSent" : "FeedbackPanelDisengagedSent", 1);
  if (FeedbackPanel) FeedbackPanel->SetActive(false);
  GlobalVariables::feedback = true;
  GlobalVariables::Save2();
}

void GameController::OnFeedBackLaterClicked() {
  laterClicked = true;
  if (FeedbackPanel) FeedbackPanel->SetActive(false);
  SendDesignEvent(GetEngine(), "FeedbackPanelLaterClicked", 1);
}

}  // namespace brontor
