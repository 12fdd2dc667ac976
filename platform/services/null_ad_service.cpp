#include "platform/services/null_ad_service.h"

namespace brontor {

class NullAd final : public Ad {
 public:
  NullAd(NullAdService& service, AdFormat format) : service_(service), format_(format) {}
  AdFormat Format() const override { return format_; }
  void Load(const AdRequest& request) override {
    service_.RecordRequest(format_, request);
    service_.loading_[static_cast<int>(format_)] = true;
  }
  bool IsLoaded() const override { return false; }
  void Show() override {}
  void Destroy() override { service_.loading_[static_cast<int>(format_)] = false; }

 private:
  NullAdService& service_;
  AdFormat format_;
};

std::unique_ptr<Ad> NullAdService::Create(AdFormat format) { return std::make_unique<NullAd>(*this, format); }

std::unique_ptr<Ad> NullAdService::CreateRewardedAd(const std::string&) { return Create(AdFormat::Rewarded); }

std::unique_ptr<Ad> NullAdService::CreateInterstitial(const std::string&) { return Create(AdFormat::Interstitial); }

std::unique_ptr<Ad> NullAdService::CreateBanner(const std::string&, AdSize, AdPosition) {
  return Create(AdFormat::Banner);
}

AdState NullAdService::StateOf(AdFormat format) const {
  return loading_[static_cast<int>(format)] ? AdState::Loading : AdState::None;
}

}  // namespace brontor
