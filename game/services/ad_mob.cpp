#include "game/services/ad_mob.h"

#include "game/run/game_controller.h"
#include "game/state/global_variables.h"
#include "game/state/saturating.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/services/analytics.h"
#include "platform/services/settings.h"

namespace brontor {
namespace {

// What each mediation network is told when the player refused or gave consent.
struct NetworkConsent {
  const char* network;
  const char* setting;
  const char* refused;
  const char* given;
};
constexpr NetworkConsent kNetworkConsent[] = {
    {"AdColony", "gdprRequired", "true", "true"},
    {"AdColony", "consentString", "0", "1"},
    {"AppLovin", "hasUserConsent", "false", "true"},
    {"InMobi", "consentObject", R"({"gdpr_consent_available":"false","gdpr":"0"})",
     R"({"gdpr_consent_available":"true","gdpr":"1"})"},
    {"IronSource", "consent", "false", "true"},
    {"myTarget", "userConsent", "false", "true"},
    {"Tapjoy", "userConsent", "0", "1"},
    // The one further network of the mediation stack that takes a plain GDPR consent flag.
    {"GdprFlagNetwork", "gdprConsent", "false", "true"},
    {"Vungle", "consentStatus", "denied", "accepted"},
};

GameController* RunController(Engine& engine) {
  Object* o = engine.FindWithTag("GameController");
  return o ? o->GetComponent<GameController>() : nullptr;
}

const Settings::AdUnits& AdUnits(const Engine& engine) { return SettingsOf(engine).adUnits; }

constexpr const char* kConsentKey = "ConsentSwitch";

std::string StoredConsent(const Engine& engine) {
  const Preferences* prefs = engine.GetService<Preferences>();
  return prefs ? prefs->GetString(kConsentKey) : std::string();
}

// Accepted: "true" stored by an answered dialog. A switch turned on and left without OK leaves
// the dialog unanswered, and it asks again at the next scene start.
bool Accepted(const Engine& engine) {
  const Preferences* prefs = engine.GetService<Preferences>();
  return prefs && prefs->GetString(kConsentKey) == "true" && prefs->GetInt("DialogShown") == 1;
}

}  // namespace

void AdMob::Awake() {
  if (instance && instance.Get() != this) {
    GetEngine().Destroy(&GetObject());
    return;
  }
  instance = this;
  GlobalVariables::sessionCount = SaturatingAdd(GlobalVariables::sessionCount, 1);
  Log::Debug("Session count" + std::to_string(GlobalVariables::sessionCount));
  GlobalVariables::Save2();
  GetEngine().DontDestroyOnLoad(&GetObject());
  InitAd();
}

void AdMob::InitAd() {
  if (GlobalVariables::level >= 2) GameController::skyCounter = Random::Range(0, 10);
  if (auto* analytics = GetEngine().GetService<Analytics>()) analytics->Initialize();
  CheckConsent();
  if (AdService* service = Service()) service->Initialize([] {});
  CreateAndLoadrewardedAd();
  CreateAndLoadInterstitial();
  RequestBanner();
}

AdService* AdMob::Service() const { return GetEngine().GetService<AdService>(); }

void AdMob::CheckConsent() {
  consent_ = StoredConsent(GetEngine());
  Log::Debug("User consent value is" + consent_);
  personalised_ = Accepted(GetEngine());
  if (personalised_) {
    ForwardConsent(true);
  } else if (consent_ == "false") {
    ForwardConsent(false);
    refusalForwarded_ = true;
  }
}

void AdMob::ConsentChanged() {
  const std::string now = StoredConsent(GetEngine());
  if (now == "true") return;
  personalised_ = false;
  if (now != "false" || refusalForwarded_) return;
  ForwardConsent(false);
  refusalForwarded_ = true;
}

void AdMob::ForwardConsent(bool given) {
  AdService* service = Service();
  if (!service) return;
  for (const NetworkConsent& c : kNetworkConsent) service->ForwardConsent({c.network, c.setting, given ? c.given : c.refused});
}

// Until the player has accepted, every ad is non-personalised.
AdRequest AdMob::NewRequest() {
  ConsentChanged();
  AdRequest request;
  if (!personalised_) request.extras["npa"] = "1";
  return request;
}

void AdMob::CreateAndLoadrewardedAd() {
  AdService* service = Service();
  if (!service) return;
  std::unique_ptr<Ad> ad = service->CreateRewardedAd(AdUnits(GetEngine()).rewarded);
  AdEvents& on = ad->events;
  on.loaded = [this] { HandleRewardedAdLoaded(); };
  on.failedToLoad = [this](const std::string& m) { HandleRewardedAdFailedToLoad(m); };
  on.opening = [this] { HandleRewardedAdOpening(); };
  on.failedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
  on.earnedReward = [this] { HandleUserEarnedReward(); };
  on.closed = [this] { HandleRewardedAdClosed(); };
  rewardedAd = std::move(ad);
  rewardedAd->Load(NewRequest());
}

void AdMob::CreateAndLoadInterstitial() {
  AdService* service = Service();
  if (!service) return;
  std::unique_ptr<Ad> ad = service->CreateInterstitial(AdUnits(GetEngine()).interstitial);
  AdEvents& on = ad->events;
  on.loaded = [this] { HandleOnAdLoaded(); };
  on.failedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
  on.opening = [this] { HandleOnAdOpened(); };
  on.closed = [this] { HandleOnAdClosed(); };
  on.leavingApplication = [this] { HandleOnAdLeavingApplication(); };
  interstitial = std::move(ad);
  interstitial->Load(NewRequest());
}

void AdMob::RequestBanner() {
  AdService* service = Service();
  if (!service) return;
  bannerView = service->CreateBanner(AdUnits(GetEngine()).banner, AdSize::SmartBanner, AdPosition::Bottom);
  bannerView->Load(NewRequest());
  bannerView->events.failedToLoad = [this](const std::string& m) { HandleOnBannerAdFailedToLoad(m); };
}

bool AdMob::IsRewardedAdAvialable() const { return rewardedAd && rewardedAd->IsLoaded(); }

void AdMob::ShowRewardedAd() {
  if (rewardedAd) rewardedAd->Show();
  else HandleRewardedAdFailedToShow("no rewarded ad");
}

bool AdMob::IsInterstitialAvailable() const { return interstitial && interstitial->IsLoaded(); }

void AdMob::ShowInterstitial() {
  if (interstitial) interstitial->Show();
}

void AdMob::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void AdMob::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void AdMob::HandleRewardedAdLoaded() { Log::Debug("HandleRewardedAdLoaded event received"); }

void AdMob::HandleRewardedAdFailedToLoad(const std::string& message) {
  Log::Debug("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdMob::HandleRewardedAdOpening() { Log::Debug("HandleRewardedAdOpening event received"); }

// An ad that cannot be shown ends the run as a declined continue would; otherwise the game
// would wait, frozen, for an ad that never comes.
void AdMob::HandleRewardedAdFailedToShow(const std::string& message) {
  Log::Debug("HandleRewardedAdFailedToShow event received with message: " + message);
  EndRunWithoutReward();
}

// The run resumes only once the ad has closed, so the player sees the 3-2-1.
void AdMob::HandleUserEarnedReward() {
  adCompleted = true;
  Log::Debug("Reward Given");
}

void AdMob::HandleRewardedAdClosed() {
  if (!adCompleted) {
    EndRunWithoutReward();
    return;
  }
  if (GameController* gc = RunController(GetEngine())) gc->GiveReward();
  CreateAndLoadrewardedAd();
  adCompleted = false;
}

void AdMob::EndRunWithoutReward() {
  if (GameController* gc = RunController(GetEngine())) gc->DestroyPlayer();
  CreateAndLoadrewardedAd();
}

void AdMob::HandleOnAdLoaded() { Log::Debug("HandleAdLoaded event received"); }

void AdMob::HandleOnAdFailedToLoad(const std::string& message) {
  Log::Debug("HandleFailedToReceiveAd event received with message: " + message);
}

void AdMob::HandleOnAdOpened() { Log::Debug("HandleAdOpened event received"); }

void AdMob::HandleOnAdClosed() {
  Log::Debug("HandleAdClosed event received");
  if (interstitial) interstitial->Destroy();
  CreateAndLoadInterstitial();
}

void AdMob::HandleOnAdLeavingApplication() { Log::Debug("HandleAdLeavingApplication event received"); }

void AdMob::HandleOnBannerAdFailedToLoad(const std::string& message) {
  Log::Debug("HandleBannerAdFailedToLoad event received with message: " + message);
}

}  // namespace brontor
