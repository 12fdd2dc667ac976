#pragma once

#include "platform/core/component.h"
#include "platform/services/desktop_rating.h"

namespace brontor {

// The desktop rating service's face in the scene: the prompt panel and its three answers. It
// sits on an object that is always shown, so it meets the service as the scene is created.
class RatingPromptPanel : public ComponentT<RatingPromptPanel>, public RatingPromptView {
 public:
  Ref<Object> Prompt;

  void Awake() override;
  void OnDestroy() override;
  void ShowRatingPrompt() override;

  void OnRateClick() { Answer(RatingAnswer::Rate); }
  void OnLaterClick() { Answer(RatingAnswer::Later); }
  void OnNoThanksClick() { Answer(RatingAnswer::Never); }

 private:
  void Answer(RatingAnswer answer);
};

}  // namespace brontor
