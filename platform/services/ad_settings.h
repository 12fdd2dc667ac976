#pragma once

#include <string>

namespace brontor {

// The advertising account's ad unit ids, one per format. These defaults are the ad network's
// published test units, so a build that was never given the real ids can only show test ads.
// The settings file replaces them at launch.
struct AdSettings {
  static constexpr const char* kDefaultRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";
  static constexpr const char* kDefaultInterstitialUnitId = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kDefaultBannerUnitId = "ca-app-pub-3940256099942544/6300978111";

  std::string rewardedUnitId = kDefaultRewardedUnitId;
  std::string interstitialUnitId = kDefaultInterstitialUnitId;
  std::string bannerUnitId = kDefaultBannerUnitId;
};

}  // namespace brontor
