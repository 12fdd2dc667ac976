#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/services/ad_service.h"
#include "platform/services/service_callbacks.h"

namespace brontor {

class SimulatedAdCards;

// How the simulated service answers: every load succeeds, no load ever completes, or every
// load and every show fails.
enum class SimulatedAdMode { Ready, Never, Fail };

// "ready", "never" or "fail"; false for anything else.
bool ParseAdMode(const std::string& text, SimulatedAdMode& mode);
const char* AdModeName(SimulatedAdMode mode);

// Real seconds the simulation takes for each step a player would wait for.
struct SimulatedAdTiming {
  float loadSeconds = 1.0f;
  // A rewarded ad must be watched this long to earn its reward.
  float rewardSeconds = 5.0f;
  // An interstitial can be closed this long after it appeared.
  float interstitialCloseAfter = 2.0f;
};

// The desktop's stand-in for the advertising service, one a player can see and use: a
// rewarded ad is a full-screen card with a countdown and a close button (closing before the
// countdown ends forfeits the reward), an interstitial a card that can be closed after a
// moment, the banner a strip along the bottom. Cards live above the game and outlast scene
// reloads. Its events go through the services' callback queue, like a phone SDK's; in its own
// part of the frame it keeps the ads' clocks and the cards follow the ads' states.
class SimulatedAdService final : public AdService, public EngineSystem {
 public:
  explicit SimulatedAdService(ServiceCallbacks& callbacks, SimulatedAdMode mode = SimulatedAdMode::Ready,
                              SimulatedAdTiming timing = {});
  ~SimulatedAdService() override;

  // Takes effect from now on: loads that are due from now on resolve by the new mode.
  void SetMode(SimulatedAdMode mode) { mode_ = mode; }
  SimulatedAdMode Mode() const { return mode_; }
  const SimulatedAdTiming& Timing() const { return timing_; }

  void Initialize(std::function<void()> onComplete) override;
  std::unique_ptr<Ad> CreateRewardedAd(const std::string& unitId) override;
  std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) override;
  std::unique_ptr<Ad> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  AdState StateOf(AdFormat format) const override;
  bool BannerShown() const override;

  // What the player does on the card that is up; the card's buttons call these.
  void CloseShownAd();
  void FollowShownAd();
  // The full-screen ad on the screen, if any.
  bool AdShown(AdFormat format) const;
  // Real seconds until the shown rewarded ad pays (0 once earned) or the shown interstitial
  // can be closed.
  float ShownCountdown() const;
  bool ShownRewardEarned() const;
  bool ShownCanClose() const;

  void BeginFrame(Engine& engine) override;

 private:
  struct Slot;
  class SimulatedAd;

  std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId);
  void Load(const std::shared_ptr<Slot>& slot, const AdRequest& request);
  void Show(const std::shared_ptr<Slot>& slot);
  void Destroy(Slot& slot);
  void Queue(const std::shared_ptr<Slot>& slot, std::function<void(AdEvents&)> fire);
  void ResolveLoads();
  void Watch(float seconds);
  std::shared_ptr<Slot> Newest(AdFormat format) const;

  ServiceCallbacks& callbacks_;
  SimulatedAdMode mode_;
  SimulatedAdTiming timing_;
  double now_ = 0;
  std::vector<std::shared_ptr<Slot>> slots_;
  std::shared_ptr<Slot> shown_;
  std::unique_ptr<SimulatedAdCards> cards_;
};

}  // namespace brontor
