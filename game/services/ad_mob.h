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

 private:
  AdService* Service() const;
  AdRequest NewRequest() const;
  void EndRunWithoutReward();

  std::string consent_;
};

}  // namespace brontor
