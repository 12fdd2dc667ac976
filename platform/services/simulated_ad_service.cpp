#include "platform/services/simulated_ad_service.h"

#include <algorithm>

#include "platform/services/simulated_ad_cards.h"

namespace brontor {

bool ParseAdMode(const std::string& text, SimulatedAdMode& mode) {
  if (text == "ready") mode = SimulatedAdMode::Ready;
  else if (text == "never") mode = SimulatedAdMode::Never;
  else if (text == "fail") mode = SimulatedAdMode::Fail;
  else return false;
  return true;
}

const char* AdModeName(SimulatedAdMode mode) {
  switch (mode) {
    case SimulatedAdMode::Ready: return "ready";
    case SimulatedAdMode::Never: return "never";
    case SimulatedAdMode::Fail: return "fail";
  }
  return "ready";
}

// One ad as the simulation keeps it. The handle given to the game points here; the slot
// forgets the handle when the game lets go of it, and the handle forgets the service when the
// service goes first.
struct SimulatedAdService::Slot {
  AdFormat format = AdFormat::Rewarded;
  std::string unitId;
  AdState state = AdState::None;
  double loadDoneAt = 0;
  double shownFor = 0;
  bool earned = false;
  bool bannerWanted = false;
  bool destroyed = false;
  Ad* handle = nullptr;
  SimulatedAdService* service = nullptr;
};

class SimulatedAdService::SimulatedAd final : public Ad {
 public:
  explicit SimulatedAd(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) { slot_->handle = this; }
  ~SimulatedAd() override {
    slot_->handle = nullptr;
    Destroy();
  }
  AdFormat Format() const override { return slot_->format; }
  void Load(const AdRequest& request) override {
    if (Usable()) slot_->service->Load(slot_, request);
  }
  bool IsLoaded() const override { return slot_->state == AdState::Ready; }
  void Show() override {
    if (!Usable()) return;
    if (slot_->format == AdFormat::Banner) slot_->bannerWanted = true;
    else slot_->service->Show(slot_);
  }
  void Hide() override { slot_->bannerWanted = false; }
  void Destroy() override {
    if (Usable()) slot_->service->Destroy(*slot_);
  }

 private:
  bool Usable() const { return slot_->service && !slot_->destroyed; }
  std::shared_ptr<Slot> slot_;
};

SimulatedAdService::SimulatedAdService(ServiceCallbacks& callbacks, SimulatedAdMode mode, SimulatedAdTiming timing)
    : callbacks_(callbacks), mode_(mode), timing_(timing), cards_(std::make_unique<SimulatedAdCards>(*this)) {}

SimulatedAdService::~SimulatedAdService() {
  for (auto& slot : slots_) slot->service = nullptr;
}

void SimulatedAdService::Initialize(std::function<void()> onComplete) {
  RecordInitialize();
  callbacks_.Post(std::move(onComplete));
}

std::unique_ptr<Ad> SimulatedAdService::Create(AdFormat format, const std::string& unitId) {
  auto slot = std::make_shared<Slot>();
  slot->format = format;
  slot->unitId = unitId;
  slot->service = this;
  slots_.push_back(slot);
  return std::make_unique<SimulatedAd>(slot);
}

std::unique_ptr<Ad> SimulatedAdService::CreateRewardedAd(const std::string& unitId) {
  return Create(AdFormat::Rewarded, unitId);
}

std::unique_ptr<Ad> SimulatedAdService::CreateInterstitial(const std::string& unitId) {
  return Create(AdFormat::Interstitial, unitId);
}

std::unique_ptr<Ad> SimulatedAdService::CreateBanner(const std::string& unitId, AdSize, AdPosition) {
  return Create(AdFormat::Banner, unitId);
}

void SimulatedAdService::Load(const std::shared_ptr<Slot>& slot, const AdRequest& request) {
  RecordRequest(slot->format, request);
  if (slot->state == AdState::Showing) return;
  slot->state = AdState::Loading;
  slot->loadDoneAt = now_ + timing_.loadSeconds;
}

void SimulatedAdService::Show(const std::shared_ptr<Slot>& slot) {
  const char* refusal = nullptr;
  if (shown_) refusal = "Another ad is already showing";
  else if (slot->state != AdState::Ready) refusal = "The ad is not ready";
  else if (mode_ == SimulatedAdMode::Fail) refusal = "Simulated show failure (ads mode fail)";
  if (refusal) {
    // A show that fails on the network's side spends the ad, as the phone SDKs do.
    if (mode_ == SimulatedAdMode::Fail && !shown_) slot->state = AdState::None;
    std::string message = refusal;
    Queue(slot, [message](AdEvents& e) {
      if (e.failedToShow) e.failedToShow(message);
    });
    return;
  }
  slot->state = AdState::Showing;
  slot->shownFor = 0;
  slot->earned = false;
  shown_ = slot;
  Queue(slot, [](AdEvents& e) {
    if (e.opening) e.opening();
  });
}

void SimulatedAdService::Destroy(Slot& slot) {
  slot.destroyed = true;
  slot.state = AdState::None;
  slot.bannerWanted = false;
  if (shown_.get() == &slot) shown_.reset();
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [&](const auto& s) { return s.get() == &slot; }),
               slots_.end());
}

void SimulatedAdService::CloseShownAd() {
  if (!shown_ || !ShownCanClose()) return;
  std::shared_ptr<Slot> slot = std::move(shown_);
  shown_.reset();
  slot->state = AdState::None;
  Queue(slot, [](AdEvents& e) {
    if (e.closed) e.closed();
  });
}

void SimulatedAdService::FollowShownAd() {
  if (!shown_ || shown_->format != AdFormat::Interstitial) return;
  Queue(shown_, [](AdEvents& e) {
    if (e.leavingApplication) e.leavingApplication();
  });
}

bool SimulatedAdService::AdShown(AdFormat format) const { return shown_ && shown_->format == format; }

float SimulatedAdService::ShownCountdown() const {
  if (!shown_) return 0;
  float wait = shown_->format == AdFormat::Rewarded ? timing_.rewardSeconds : timing_.interstitialCloseAfter;
  return std::max(0.0f, wait - static_cast<float>(shown_->shownFor));
}

bool SimulatedAdService::ShownRewardEarned() const { return shown_ && shown_->earned; }

bool SimulatedAdService::ShownCanClose() const {
  if (!shown_) return false;
  // A rewarded ad may be closed at any moment, forfeiting the reward.
  return shown_->format == AdFormat::Rewarded || ShownCountdown() <= 0;
}

std::shared_ptr<SimulatedAdService::Slot> SimulatedAdService::Newest(AdFormat format) const {
  for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
    if ((*it)->format == format) return *it;
  return nullptr;
}

AdState SimulatedAdService::StateOf(AdFormat format) const {
  auto slot = Newest(format);
  return slot ? slot->state : AdState::None;
}

bool SimulatedAdService::BannerShown() const {
  auto slot = Newest(AdFormat::Banner);
  return slot && slot->state == AdState::Ready && slot->bannerWanted;
}

void SimulatedAdService::Queue(const std::shared_ptr<Slot>& slot, std::function<void(AdEvents&)> fire) {
  std::weak_ptr<Slot> weak = slot;
  callbacks_.Post([weak, fire = std::move(fire)] {
    std::shared_ptr<Slot> s = weak.lock();
    if (!s || !s->handle || !s->service || s->destroyed) return;
    // A handler may let go of its own ad (a close loads a fresh one): fire from a copy.
    AdEvents handlers = s->handle->events;
    fire(handlers);
  });
}

void SimulatedAdService::ResolveLoads() {
  if (mode_ == SimulatedAdMode::Never) return;
  for (auto& slot : slots_) {
    if (slot->state != AdState::Loading || now_ < slot->loadDoneAt) continue;
    if (mode_ == SimulatedAdMode::Ready) {
      slot->state = AdState::Ready;
      Queue(slot, [](AdEvents& e) {
        if (e.loaded) e.loaded();
      });
    } else {
      slot->state = AdState::None;
      Queue(slot, [](AdEvents& e) {
        if (e.failedToLoad) e.failedToLoad("Simulated load failure (ads mode fail)");
      });
    }
  }
}

void SimulatedAdService::Watch(float seconds) {
  if (!shown_) return;
  shown_->shownFor += seconds;
  if (shown_->format != AdFormat::Rewarded || shown_->earned) return;
  if (shown_->shownFor + 1e-6 < timing_.rewardSeconds) return;
  shown_->earned = true;
  Queue(shown_, [](AdEvents& e) {
    if (e.earnedReward) e.earnedReward();
  });
}

void SimulatedAdService::BeginFrame(Engine& engine) {
  const float dt = engine.time.unscaledDeltaTime;
  now_ += dt;
  ResolveLoads();
  Watch(dt);
  cards_->Sync(engine);
}

}  // namespace brontor
