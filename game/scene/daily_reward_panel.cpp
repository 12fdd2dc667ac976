#include "game/scene/daily_reward_panel.h"

#include <string>

#include "game/run/daily_rewards.h"
#include "game/scene/ui_kit.h"
#include "platform/ui/button.h"

namespace brontor {

using namespace ui_kit;

void DailyClaims::Update() {
  for (size_t i = 0; i < Days.size(); ++i) {
    Object* claim = Claims[i].Get();
    Button* day = Days[i].Get();
    if (claim && day) claim->SetActive(day->Interactable());
  }
}

namespace {

// Days that are not today's stay grey.
constexpr Color kGreyText{0.42f, 0.42f, 0.5f, 1};
constexpr Color kGreyIcon{0.45f, 0.45f, 0.52f, 0.6f};
constexpr Vec2 kDaySize{210, 320};

Vec2 DayPosition(int day) {
  // Days 1 to 4 across the top row, 5 to 7 below them.
  if (day <= 4) return {-345.0f + 230.0f * static_cast<float>(day - 1), 80};
  return {-230.0f + 230.0f * static_cast<float>(day - 5), -250};
}

Button* BuildDay(Engine& e, Object* panel, int day, Button*& claim) {
  const DailyReward reward = DailyRewardForDay(day);
  Object* o = Box(e, panel, "Day" + std::to_string(day), kCenter, DayPosition(day), kDaySize);
  Button* button = AddButton(e, o, palette::kYellow, nullptr, "", 0, nullptr);
  Skin(o->GetComponent<Image>(), "Button");
  button->SetInteractable(false);
  AddLabel(Box(e, o, "DayText", kTop, {0, -45}, {200, 60}), "DAY " + std::to_string(day), text_size::kBody, kGreyText,
           TextAnchor::MiddleCenter, 0);
  Skin(AddImage(Box(e, o, "Icon", kCenter, {0, 25}, {100, 100}), kGreyIcon), reward.coins ? "Coin" : "Diamond");
  const int amount = reward.coins ? reward.coins : reward.diamonds;
  AddLabel(Box(e, o, "Amount", kBottom, {0, 120}, {200, 60}), std::to_string(amount), 48, kGreyText,
           TextAnchor::MiddleCenter, 0);
  // Today's tile says what to do with it.
  Object* take = Box(e, o, "Claim", kBottom, {0, 48}, {186, 76});
  claim = AddButton(e, take, palette::kGreen, nullptr, "CLAIM", text_size::kSmall, nullptr);
  Skin(take->GetComponent<Image>(), "Button");
  take->SetActive(false);
  return button;
}

}  // namespace

DailyRewardParts BuildDailyRewardPanel(Engine& e, Object* canvas) {
  DailyRewardParts parts;
  parts.DailyRewardPanel = Modal(e, canvas, "DailyRewardPanel", 960, 1000);
  Object* panel = parts.DailyRewardPanel;
  Object* title = Box(e, panel, "Title", kCenter, {0, 400}, {900, 110});
  AddLabel(title, "DAILY REWARD", 86, palette::kYellow, TextAnchor::MiddleCenter, 6);
  Object* message = Box(e, panel, "Message", kCenter, {0, 290}, {880, 80});
  AddLabel(message, "Come back every day for a bigger reward!", 42);
  // Under larger text the message takes two lines, the title going up to make room.
  WhenLargeText(title, {0, 430}, {900, 110});
  WhenLargeText(message, {0, 305}, {880, 130});
  auto* claims = panel->AddComponent<DailyClaims>();
  for (int day = 1; day <= 7; ++day) {
    const auto i = static_cast<size_t>(day - 1);
    parts.dayButtons[i] = BuildDay(e, panel, day, parts.claimButtons[i]);
    claims->Days[i] = parts.dayButtons[i];
    claims->Claims[i] = &parts.claimButtons[i]->GetObject();
  }
  parts.DailyRewardPanel->SetActive(false);
  return parts;
}

FeedbackParts BuildFeedbackPanel(Engine& e, Object* canvas) {
  FeedbackParts parts;
  parts.FeedbackPanel = Modal(e, canvas, "FeedbackPanel", 860, 900);
  Object* panel = parts.FeedbackPanel;
  // Under larger text the card widens for its title to keep one line.
  WhenLargeText(panel->Child(0), {0, 0}, {1000, 860});
  auto content = [&](const char* name, const char* title, const char* message) {
    Object* o = Box(e, panel, name, kCenter, {0, 130}, {820, 460});
    WhenLargeText(o, {0, 130}, {960, 460});
    Object* titleBox = Box(e, o, "Title", kTop, {0, -70}, {800, 100});
    WhenLargeText(titleBox, {0, -70}, {940, 100});
    AddLabel(titleBox, title, 70, palette::kYellow, TextAnchor::MiddleCenter, 5);
    AddLabel(Box(e, o, "Message", kTop, {0, -270}, {760, 260}), message, 46);
    o->SetActive(false);
  };
  content("Engaged", "ENJOYING BRONTOR?", "You keep coming back! Tell us what you like and what would make it better.");
  content("Disengaged", "WELCOME BACK!", "We missed you. What would make you play more often? Tell us in a minute.");
  auto button = [&](const char* name, Vec2 position, Color color, const char* label) {
    Object* o = Box(e, panel, name, kCenter, position, {380, 140});
    Button* b = AddButton(e, o, color, nullptr, label, 60, nullptr);
    Skin(o->GetComponent<Image>(), "Button");
    return b;
  };
  parts.sendButton = button("SendButton", {200, -280}, palette::kGreen, "SURE!");
  parts.laterButton = button("LaterButton", {-200, -280}, palette::kOrange, "LATER");
  parts.laterButton->pressedByBack = true;
  parts.FeedbackPanel->SetActive(false);
  return parts;
}

}  // namespace brontor
