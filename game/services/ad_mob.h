#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/services/ad_service.h"

namespace brontor {

// The game's one gateway to advertising. The first copy created in a launch becomes the
// instance and outlives every scene reload; the copy each reload brings removes itself. At
// launch it counts the session, rolls the sky, starts analytics, forwards the stored consent
// and loads one rewarded ad, one interstitial and the banner; it turns the rewarded ad's
// outcome into a continued or an ended run.
class AdMob : public ComponentT<AdMob> {
 public:
  static inline Ref<AdMob> instance;

  std::unique_ptr<Ad> rewardedAd;
  std::unique_ptr<Ad> interstitial;
  std::unique_ptr<Ad> bannerView;
  bool adCompleted = false;

  AdMob() = default;
  // A copy starts with no ads of its own.
  AdMob(const AdMob& other) : ComponentT(other) {}

  void Awake() override;
  void InitAd();
  void CheckConsent();
  void CreateAndLoadrewardedAd();
  void CreateAndLoadInterstitial();
  void RequestBanner();

  bool IsRewardedAdAvialable() const;
  void ShowRewardedAd();
  bool IsInterstitialAvailable() const;
  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
  void HandleOnBannerAdFailedToLoad(const std::string& message);

  // The consent value read at launch ("true", "false" or anything else).
  const std::string& Consent() const { return consent_; }
  // The stored consent may have changed (the consent panel calls it): a refusal holds from the
  // very next request and is told to the networks at once; an acceptance waits for the next
  // launch.
  void ConsentChanged();

 private:
  AdService* Service() const;
  AdRequest NewRequest();
  void ForwardConsent(bool given);
  void EndRunWithoutReward();

  std::string consent_;
  // Personalised ads only for a player who had accepted at launch and has not refused since.
  bool personalised_ = false;
  bool refusalForwarded_ = false;
};

}  // namespace brontor
