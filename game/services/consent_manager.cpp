#include "game/services/consent_manager.h"

#include "game/services/ad_mob.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"
#include "platform/ui/switch.h"

namespace brontor {
namespace {
constexpr const char* kDialogShown = "DialogShown";

void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void ConsentManager::Start() {
  auto* prefs = GetEngine().GetService<Preferences>();
  if (prefs && prefs->GetInt(kDialogShown) == 1) return;
  Show(FirstPanel, true);
  Show(ConsentPanel, false);
}

void ConsentManager::OnFirstPanelAcceptClick() {
  if (auto* prefs = GetEngine().GetService<Preferences>()) {
    prefs->SetString(sm->PreferenceKey(), "true");
    prefs->SetInt(kDialogShown, 1);
    prefs->Save();
  }
  Show(FirstPanel, false);
}

void ConsentManager::OnFirstPanelNoClick() {
  Show(FirstPanel, false);
  ShowConsentPanel();
}

void ConsentManager::OnConsentPanelOkClick() {
  if (auto* prefs = GetEngine().GetService<Preferences>()) {
    prefs->SetInt(kDialogShown, 1);
    prefs->Save();
  }
  Show(ConsentPanel, false);
}

// Reopening shows the text for the stored value, not whichever text the last toggle left.
void ConsentManager::OnConsentButtonClicked() {
  Show(FirstPanel, false);
  ShowConsentPanel();
}

void ConsentManager::OnPrivacyPolicyClick() {
  if (auto* urls = GetEngine().GetService<UrlOpener>()) urls->Open(SettingsOf(GetEngine()).links.privacyPolicy);
}

void ConsentManager::SwitchOnEvent() {
  Show(ConsentOnText, true);
  Show(ConsentOffText, false);
}

// Off is a refusal, whether the player turned the switch off or it showed its default: the ads
// stop being personalised at once.
void ConsentManager::SwitchOffEvent() {
  Show(ConsentOffText, true);
  Show(ConsentOnText, false);
  if (AdMob::instance) AdMob::instance->ConsentChanged();
}

void ConsentManager::ShowConsentPanel() {
  Show(ConsentPanel, true);
  auto* prefs = GetEngine().GetService<Preferences>();
  if (prefs && prefs->GetString(sm->PreferenceKey()) == "true")
    SwitchOnEvent();
  else
    SwitchOffEvent();
}

}  // namespace brontor
