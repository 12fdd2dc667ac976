#include "platform/services/simulated_ad_cards.h"

#include <cmath>
#include <string>

#include "platform/services/simulated_ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

constexpr Color kCardBack{0.06f, 0.07f, 0.13f, 1};
constexpr Color kInterstitialBack{0.10f, 0.05f, 0.16f, 1};
constexpr Color kBadge{1.0f, 0.78f, 0.1f, 1};
constexpr Color kArt{0.95f, 0.42f, 0.12f, 1};
constexpr Color kArt2{0.18f, 0.62f, 0.95f, 1};
constexpr Color kMuted{0.7f, 0.72f, 0.8f, 1};
constexpr Color kInk{0.05f, 0.05f, 0.1f, 1};

Object* Place(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  Object* o = e.CreateObject(name, parent);
  o->AddComponent<RectTransform>()->SetAnchored(anchor, position, size);
  return o;
}

// An ad covers the whole screen; its buttons keep clear of a notch.
void StretchUnderInsets(Object* o) {
  auto* rect = o->AddComponent<RectTransform>();
  rect->SetStretch();
  rect->extendsUnderInsets = true;
}

Image* Paint(Object* o, Color color, bool catchesHits = false) {
  auto* image = o->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = catchesHits;
  return image;
}

Text* Write(Object* o, const std::string& text, float size, Color color = Color::White()) {
  auto* label = o->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  return label;
}

// The "Ad" tag every ad carries in a corner.
void Badge(Engine& e, Object* parent, Vec2 anchor, Vec2 position) {
  Object* badge = Place(e, parent, "AdBadge", anchor, position, {96, 56});
  Paint(badge, kBadge);
  Write(e.CreateObject("Label", badge), "Ad", 40, kInk);
}

// A made-up advertiser's picture: a coloured panel with a slogan.
void Art(Engine& e, Object* parent, Color color, const std::string& headline, const std::string& slogan) {
  Object* art = Place(e, parent, "AdArt", {0.5f, 0.5f}, {0, 180}, {900, 760});
  Paint(art, color);
  Write(Place(e, art, "Headline", {0.5f, 0.5f}, {0, 110}, {860, 160}), headline, 96);
  Write(Place(e, art, "Slogan", {0.5f, 0.5f}, {0, -75}, {820, 200}), slogan, 52);
}

Object* MakeButton(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
               const std::string& label, Color color) {
  Object* o = Place(e, parent, name, anchor, position, size);
  Paint(o, color, true);
  o->AddComponent<brontor::Button>();
  Write(e.CreateObject("Label", o), label, size.y * 0.5f, kInk);
  return o;
}

}  // namespace

SimulatedAdCards::SimulatedAdCards(SimulatedAdService& service) : service_(service) {}

SimulatedAdCards::~SimulatedAdCards() = default;

void SimulatedAdCards::OnClick(Object* button, void (SimulatedAdService::*action)()) {
  std::weak_ptr<bool> alive = alive_;
  SimulatedAdService* service = &service_;
  button->GetComponent<brontor::Button>()->AddListener([alive, service, action] {
    if (!alive.expired()) (service->*action)();
  });
}

Object* SimulatedAdCards::BuildRewarded(Engine& e, Object* root) {
  Object* card = e.CreateObject("RewardedAdCard", root);
  StretchUnderInsets(card);
  Paint(card, kCardBack, true);  // the game beneath sees no taps while an ad is up
  Badge(e, card, {0, 1}, {90, -70});
  Write(Place(e, card, "Sponsor", {0.5f, 1}, {0, -160}, {760, 60}), "SPONSORED VIDEO", 44, kMuted);
  Art(e, card, kArt, "TURBO TYRES", "Grip the road like never before.");
  rewardedCountdown_ = Write(Place(e, card, "RewardedAdCountdown", {0.5f, 0.5f}, {0, -360}, {900, 90}), "", 60);
  Object* track = Place(e, card, "RewardedAdTrack", {0.5f, 0.5f}, {0, -450}, {800, 28});
  Paint(track, Color(1, 1, 1, 0.18f));
  rewardedBar_ = Paint(Place(e, track, "RewardedAdBar", {0.5f, 0.5f}, {0, 0}, {800, 28}), kBadge);
  rewardedBar_->fillMethod = FillMethod::Horizontal;
  rewardedHint_ = Write(Place(e, card, "Hint", {0.5f, 0}, {0, 160}, {900, 60}), "Watch to the end to earn the reward", 40, kMuted);
  Object* close = MakeButton(e, card, "RewardedAdClose", {1, 1}, {-90, -90}, {120, 120}, "X", Color::White());
  OnClick(close, &SimulatedAdService::CloseShownAd);
  // Escape or a gamepad's B closes an ad, as its X does.
  close->GetComponent<brontor::Button>()->pressedByBack = true;
  return card;
}

Object* SimulatedAdCards::BuildInterstitial(Engine& e, Object* root) {
  Object* card = e.CreateObject("InterstitialAdCard", root);
  StretchUnderInsets(card);
  Paint(card, kInterstitialBack, true);
  Badge(e, card, {0, 1}, {90, -70});
  Art(e, card, kArt2, "SKY RACER", "The sky is not the limit.");
  OnClick(MakeButton(e, card, "InterstitialAdLearnMore", {0.5f, 0.5f}, {0, -380}, {560, 140}, "LEARN MORE", kBadge),
          &SimulatedAdService::FollowShownAd);
  interstitialCountdown_ = Write(Place(e, card, "InterstitialAdCountdown", {1, 1}, {-170, -90}, {300, 80}), "", 44, kMuted);
  Object* close = MakeButton(e, card, "InterstitialAdClose", {1, 1}, {-90, -90}, {120, 120}, "X", Color::White());
  OnClick(close, &SimulatedAdService::CloseShownAd);
  close->GetComponent<brontor::Button>()->pressedByBack = true;
  interstitialClose_ = close;
  return card;
}

Object* SimulatedAdCards::BuildBanner(Engine& e, Object* root) {
  // A phone banner sits above the game as the platform's own view: the game's hit test never
  // sees it, so it catches no hits here either.
  Object* strip = Place(e, root, "BannerAd", {0.5f, 0}, {0, 75}, {1080, 150});
  Paint(strip, Color(0.96f, 0.96f, 0.93f, 1));
  Badge(e, strip, {0, 0.5f}, {70, 0});
  Write(Place(e, strip, "Message", {0.5f, 0.5f}, {40, 0}, {860, 120}), "Brontor Garage: new cars every week", 44, kInk);
  return strip;
}

void SimulatedAdCards::Build(Engine& e) {
  Object* root = e.CreateObject("AdOverlay");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortOrder = 1000;
  e.DontDestroyOnLoad(root);
  banner_ = BuildBanner(e, root);
  rewarded_ = BuildRewarded(e, root);
  interstitial_ = BuildInterstitial(e, root);
  root_ = root;
}

void SimulatedAdCards::Sync(Engine& engine) {
  const bool rewarded = service_.AdShown(AdFormat::Rewarded);
  const bool interstitial = service_.AdShown(AdFormat::Interstitial);
  const bool banner = service_.BannerShown();
  if (!root_) {
    if (!rewarded && !interstitial && !banner) return;
    Build(engine);
  }
  banner_->SetActive(banner);
  rewarded_->SetActive(rewarded);
  interstitial_->SetActive(interstitial);
  const float left = service_.ShownCountdown();
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
  if (rewarded) {
    const bool earned = service_.ShownRewardEarned();
    rewardedCountdown_->text = earned ? "Reward earned! Close the ad to go on." : "Reward in " + seconds;
    // Once earned, nothing asks the player to keep watching.
    rewardedHint_->GetObject().SetActive(!earned);
    const float total = service_.Timing().rewardSeconds;
    rewardedBar_->fillAmount = total > 0 ? 1 - left / total : 1;
  }
  if (interstitial) {
    const bool canClose = service_.ShownCanClose();
    interstitialClose_->SetActive(canClose);
    interstitialCountdown_->text = canClose ? "" : "Close in " + seconds;
  }
}

}  // namespace brontor
