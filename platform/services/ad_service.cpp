#include "platform/services/ad_service.h"

namespace brontor {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Banner: return "banner";
  }
  return "rewarded";
}

const char* AdStateName(AdState state) {
  switch (state) {
    case AdState::None: return "none";
    case AdState::Loading: return "loading";
    case AdState::Ready: return "ready";
    case AdState::Showing: return "showing";
  }
  return "none";
}

void AdService::ForwardConsent(const ConsentCall& call) {
  if (ledger_.consent.size() >= kMaxKept) ledger_.consent.erase(ledger_.consent.begin());
  ledger_.consent.push_back(call);
}

void AdService::RecordRequest(AdFormat format, const AdRequest& request) {
  if (ledger_.requests.size() >= kMaxKept) ledger_.requests.erase(ledger_.requests.begin());
  ledger_.requests.push_back({format, request});
}

}  // namespace brontor
