#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brontor {

enum class AdFormat { Rewarded, Interstitial, Banner };
// Where one ad stands, as the automation channel reports it.
enum class AdState { None, Loading, Ready, Showing };

const char* AdFormatName(AdFormat format);  // "rewarded", "interstitial", "banner"
const char* AdStateName(AdState state);     // "none", "loading", "ready", "showing"

// One ad request: the extras travel with it to the ad networks ("npa" = "1" asks for
// non-personalised ads).
struct AdRequest {
  std::map<std::string, std::string> extras;
};

// One consent setting passed to one mediation network.
struct ConsentCall {
  std::string network;
  std::string setting;
  std::string value;
};

// Life-cycle events of one ad. The service delivers every one of them on the game thread, at
// its fixed point of the frame, never from inside the call that caused it.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  // Rewarded ads: the player watched long enough to earn the reward.
  std::function<void()> earnedReward;
  std::function<void()> closed;
  // Interstitials: the player followed the ad out of the game.
  std::function<void()> leavingApplication;
};

// One rewarded ad, interstitial or banner, as created by the service. Subscribe by setting
// the fields of `events`; they are read when an event is delivered.
class Ad {
 public:
  virtual ~Ad() = default;
  virtual AdFormat Format() const = 0;
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Full-screen formats cover the game; a banner appears once it has loaded.
  virtual void Show() = 0;
  // Banners only.
  virtual void Hide() {}
  // Releases the ad; no event of it is delivered afterwards.
  virtual void Destroy() = 0;

  AdEvents events;
};

enum class AdSize { SmartBanner };  // full screen width, height chosen by the service
enum class AdPosition { Bottom };

// What the service was asked since launch, for tools and tests: the most recent requests and
// consent calls, oldest first.
struct AdLedger {
  struct Request {
    AdFormat format;
    AdRequest request;
  };
  std::vector<Request> requests;
  std::vector<ConsentCall> consent;
  bool initialized = false;
};

// The advertising service with its mediation adapters. Components reach it through the
// engine's service lookup. Implementations: the simulated one a desktop player sees, a null
// one for tests, later the phone's SDK.
class AdService {
 public:
  virtual ~AdService() = default;

  // The completion callback is delivered like the ads' events.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::unique_ptr<Ad> CreateRewardedAd(const std::string& unitId) = 0;
  virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::unique_ptr<Ad> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  // A per-network consent setter; the service passes it to that network's adapter.
  virtual void ForwardConsent(const ConsentCall& call);

  // The newest live ad of a format (none when there is none).
  virtual AdState StateOf(AdFormat format) const = 0;
  // Whether a banner strip is on the screen.
  virtual bool BannerShown() const = 0;

  const AdLedger& Ledger() const { return ledger_; }

 protected:
  void RecordRequest(AdFormat format, const AdRequest& request);
  void RecordInitialize() { ledger_.initialized = true; }

 private:
  // The most recent only, so that a session left running for days keeps a record (and the
  // channel's state) of a bounded size.
  static constexpr size_t kMaxKept = 32;
  AdLedger ledger_;
};

}  // namespace brontor
