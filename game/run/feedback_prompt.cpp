#include "game/run/game_controller.h"

#include "game/run/design_event.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"

namespace brontor {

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
  const Settings::Links& links = SettingsOf(GetEngine()).links;
  if (auto* browser = GetEngine().GetService<UrlOpener>())
    browser->Open(engaged ? links.feedbackFormRegular : links.feedbackFormReturning);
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
