#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace brontor {

class Button;

// The daily reward panel: children 0 to 2 are its card, title and message, children 3 to 9 the
// reward buttons of streak days 1 to 7. Each button holds its day (child 0), the reward's icon
// (child 1) and the amount (child 2), all greyed until the run controller enables the day, and
// its claim button (child 3).
struct DailyRewardParts {
  Object* DailyRewardPanel = nullptr;
  std::array<Button*, 7> dayButtons{};
  // A claim button on each day's tile, shown on the one day that can be collected.
  std::array<Button*, 7> claimButtons{};
};

// Shows the claim button of the day that the run controller made collectable, and no other.
class DailyClaims : public ComponentT<DailyClaims> {
 public:
  std::array<Ref<Button>, 7> Days;
  std::array<Ref<Object>, 7> Claims;

  void Update() override;
};
DailyRewardParts BuildDailyRewardPanel(Engine& engine, Object* canvas);

// The feedback prompt: child 1 speaks to regular players, child 2 to players who come back;
// the send and later buttons serve both.
struct FeedbackParts {
  Object* FeedbackPanel = nullptr;
  Button* sendButton = nullptr;
  Button* laterButton = nullptr;
};
FeedbackParts BuildFeedbackPanel(Engine& engine, Object* canvas);

}  // namespace brontor
