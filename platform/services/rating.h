#pragma once

#include <functional>

namespace brontor {

// The rating prompt: asks the player to rate the game when the service's own conditions hold.
// Every implementation counts what it was asked, for the automation channel and tests.
class RatingService {
 public:
  struct Record {
    int asked = 0;         // ShowIfConditionsMet calls
    int forced = 0;        // ShowNow calls
    int customEvents = 0;  // IncreaseCustomEvents calls
    int shown = 0;         // prompts actually shown
  };

  virtual ~RatingService() = default;
  // Shows the prompt if the conditions hold; onClosed runs on the game thread when the player
  // closes it (through the service callbacks), and never if the prompt is not shown.
  void ShowIfConditionsMet(std::function<void()> onClosed);
  // Shows the prompt whatever the conditions; nothing is called back.
  void ShowNow();
  void IncreaseCustomEvents();
  const Record& GetRecord() const { return record_; }

 protected:
  // Each returns true when it showed the prompt.
  virtual bool ShowWhenDue(std::function<void()> onClosed) = 0;
  virtual bool ShowAlways() = 0;
  virtual void CountCustomEvent() = 0;

 private:
  Record record_;
};

// Tests: counts the questions, never shows anything.
class NullRating final : public RatingService {
 protected:
  bool ShowWhenDue(std::function<void()> onClosed) override { return false; }
  bool ShowAlways() override { return false; }
  void CountCustomEvent() override {}
};

}  // namespace brontor
