#pragma once

#include "platform/core/component.h"

namespace brontor {

class Switch;

// The consent dialog for personalised ads. Its answer lives in the preference store under the
// switch's key ("ConsentSwitch", "true" or "false") and "DialogShown" (1 once answered), where
// the ad gateway reads it at its next start-up.
class ConsentManager : public ComponentT<ConsentManager> {
 public:
  Ref<Object> FirstPanel;
  Ref<Object> ConsentPanel;
  Ref<Object> ConsentOnText;
  Ref<Object> ConsentOffText;
  Ref<Switch> sm;

  void Start() override;

  void OnFirstPanelAcceptClick();
  void OnFirstPanelNoClick();
  void OnConsentPanelOkClick();
  void OnConsentButtonClicked();
  void OnPrivacyPolicyClick();
  void SwitchOnEvent();
  void SwitchOffEvent();

 private:
  // Shows the detailed panel (the switch shows or stores its position as it becomes visible)
  // and the text that matches the stored value.
  void ShowConsentPanel();
};

}  // namespace brontor
