/*
 * Turns queued finger events into touches and a single pointer. Press, Move and Release only
 * queue; nothing a reader sees changes until BeginFrame drops the ended touches, applies the queue
 * and derives the pointer from the oldest touch.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace brontor {

void Input::Press(int finger, Vec2 position) { queue_.push_back({Kind::Press, finger, position}); }
void Input::Move(int finger, Vec2 position) { queue_.push_back({Kind::Move, finger, position}); }
void Input::Release(int finger, Vec2 position) { queue_.push_back({Kind::Release, finger, position}); }

Touch* Input::FindTouch(int finger) {
  for (auto& t : touches_)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void Input::BeginFrame(Engine&) {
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
  std::deque<Event> later;
  for (size_t i = 0; i < n; ++i) {
    Event e = queue_.front();
    queue_.pop_front();
    Touch* t = FindTouch(e.finger);
    // A finger gets one press or release per frame, so a quick tap queued whole shows Began in one
    // frame and Ended in the next. Moves are not limited.
    bool blocked = changed(e.finger) && e.kind != Kind::Move;
    // Once a finger is held back, its later events wait too, so they keep their order.
    bool fingerWaiting = std::any_of(later.begin(), later.end(), [&](const Event& l) { return l.finger == e.finger; });
    if (blocked || fingerWaiting) {
      later.push_back(e);
      continue;
    }
    switch (e.kind) {
      case Kind::Press:
        // A press for a finger already down counts as a move, so no second touch appears.
        if (t) {
          t->phase = TouchPhase::Moved;
          t->deltaPosition = e.position - t->position;
          t->position = e.position;
        } else {
          touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
        }
        break;
      case Kind::Move:
        if (t) {
          // Began is left alone, so a press that also moves in its first frame is still seen as a
          // press.
          if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
          // Moves add up over the frame: from 10 to 14 to 20 gives a delta of 10.
          t->deltaPosition = t->deltaPosition + (e.position - t->position);
          t->position = e.position;
        }
        break;
      case Kind::Release:
        if (t) {
          t->deltaPosition = t->deltaPosition + (e.position - t->position);
          t->position = e.position;
          t->phase = TouchPhase::Ended;
        }
        break;
    }
    if (e.kind != Kind::Move) changedThisFrame_.push_back(e.finger);
  }
  // The queue is empty by now, so held events come ahead of those queued before the next frame.
  for (auto& e : later) queue_.push_back(e);

  bool wasHeld = pointerHeld_;
  const Touch* primary = touches_.empty() ? nullptr : &touches_.front();
  // With no touches the pointer keeps its last position.
  if (primary) pointerPosition_ = primary->position;
  pointerHeld_ = primary && primary->phase != TouchPhase::Ended && primary->phase != TouchPhase::Canceled;
  pointerDown_ = primary && primary->phase == TouchPhase::Began;
  // If the oldest finger lifts while another rests, this frame reports up, and the next has the
  // pointer held by the other finger without a new down.
  pointerUp_ = wasHeld && !pointerHeld_;
}

}  // namespace brontor
