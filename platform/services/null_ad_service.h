#pragma once

#include "platform/services/ad_service.h"

namespace brontor {

// An ad service that records what it is asked and never has an ad: loads stay loading,
// shows do nothing, and no event is ever delivered. For tests that need the calls only.
class NullAdService final : public AdService {
 public:
  void Initialize(std::function<void()> onComplete) override { RecordInitialize(); }
  std::unique_ptr<Ad> CreateRewardedAd(const std::string& unitId) override;
  std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) override;
  std::unique_ptr<Ad> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  AdState StateOf(AdFormat format) const override;
  bool BannerShown() const override { return false; }

 private:
  friend class NullAd;
  std::unique_ptr<Ad> Create(AdFormat format);
  // Formats with a load outstanding.
  bool loading_[3] = {false, false, false};
};

}  // namespace brontor
