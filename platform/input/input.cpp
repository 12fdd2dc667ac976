/*
 * Turns queued touch events into one frame's list of touches, and the first touch of that list
 * into a single pointer. BeginFrame lets TakeFrame swap in played-back input or record it, ages
 * last frame's touches, then applies the queue in order. Events that must wait go back to the
 * front of the queue, and heldOver_ carries their number to the next frame's TakeFrame.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace brontor {


Touch* Input::FindTouch(int finger) {
  for (auto& t : touches_)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void Input::TakeFrame() {
  if (playback_) {
    // Keeps the events held over from the last frame, which playback has already given, and drops
    // live ones queued since.
    queue_.resize(heldOver_);
    playback_->Give(taken_);
    queue_.insert(queue_.end(), taken_.events.begin(), taken_.events.end());
    acceleration_ = taken_.acceleration;
    screenWidth_ = taken_.screenWidth;
    screenHeight_ = taken_.screenHeight;
    tiltAvailable_ = taken_.tiltAvailable;
  }
  if (!recorder_) return;
  // Skips the held-over events: they were recorded in the frame they arrived, and would otherwise
  // play back twice.
  taken_.events.assign(queue_.begin() + static_cast<std::ptrdiff_t>(heldOver_), queue_.end());
  taken_.acceleration = acceleration_;
  taken_.screenWidth = screenWidth_;
  taken_.screenHeight = screenHeight_;
  taken_.tiltAvailable = tiltAvailable_;
  recorder_->Took(taken_);
}

void Input::BeginFrame(Engine&) {
  if (recorder_ || playback_) TakeFrame();
  // Fingers that ended last frame are gone; the others rest unless an event moves them.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  changedThisFrame_.clear();
  auto changed = [&](int finger) {
    return std::find(changedThisFrame_.begin(), changedThisFrame_.end(), finger) != changedThisFrame_.end();
  };

  size_t n = queue_.size();
  std::deque<TouchEvent> later;
  for (size_t i = 0; i < n; ++i) {
    TouchEvent e = queue_.front();
    queue_.pop_front();
    Touch* t = FindTouch(e.finger);
    // A finger presses or releases at most once a frame, so a quick tap is not lost: of press,
    // move, release in one frame, the first two apply and the touch reads as Began, while the
    // release waits and gives Ended in the next.
    bool blocked = changed(e.finger) && e.kind != TouchEventKind::Move;
    // Once a finger is held back, its later events wait too, so they keep their order.
    bool fingerWaiting = std::any_of(later.begin(), later.end(), [&](const TouchEvent& l) { return l.finger == e.finger; });
    if (blocked || fingerWaiting) {
      later.push_back(e);
      continue;
    }
    switch (e.kind) {
      case TouchEventKind::Press:
        if (t) {
          t->phase = TouchPhase::Moved;
          t->deltaPosition = e.position - t->position;
          t->position = e.position;
        } else {
          touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
        }
        break;
      case TouchEventKind::Move:
        if (t) {
          if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
          // Steps add up over the frame: x going 10, 14, 11 gives 4 - 3 = 1. A touch that began
          // this frame stays Began.
          t->deltaPosition = t->deltaPosition + (e.position - t->position);
          t->position = e.position;
        }
        break;
      case TouchEventKind::Release:
        if (t) {
          t->deltaPosition = t->deltaPosition + (e.position - t->position);
          t->position = e.position;
          t->phase = TouchPhase::Ended;
        }
        break;
    }
    if (e.kind != TouchEventKind::Move) changedThisFrame_.push_back(e.finger);
  }
  for (auto& e : later) queue_.push_back(e);
  heldOver_ = later.size();

  bool wasHeld = pointerHeld_;
  // The longest-held touch drives the pointer; with none left, the pointer keeps its last
  // position.
  const Touch* primary = touches_.empty() ? nullptr : &touches_.front();
  if (primary) pointerPosition_ = primary->position;
  pointerHeld_ = primary && primary->phase != TouchPhase::Ended && primary->phase != TouchPhase::Canceled;
  pointerDown_ = primary && primary->phase == TouchPhase::Began;
  pointerUp_ = wasHeld && !pointerHeld_;
}

}  // namespace brontor
