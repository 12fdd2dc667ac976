#include "game/services/rating_prompt_panel.h"

#include "platform/core/engine.h"

namespace brontor {

void RatingPromptPanel::Awake() {
  if (auto* rating = GetEngine().GetService<DesktopRating>()) rating->SetView(this);
}

void RatingPromptPanel::OnDestroy() {
  if (auto* rating = GetEngine().GetService<DesktopRating>()) rating->ClearView(this);
}

void RatingPromptPanel::ShowRatingPrompt() {
  if (Prompt) Prompt->SetActive(true);
}

void RatingPromptPanel::Answer(RatingAnswer answer) {
  if (Prompt) Prompt->SetActive(false);
  if (auto* rating = GetEngine().GetService<DesktopRating>()) rating->Answer(answer);
}

}  // namespace brontor
