#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace brontor {

// Plays one authored clip on its object: a function of the clip time that poses the object,
// plus named events at given times (the way animation data calls a component's method).
// Switching the component off freezes the clip where it is.
class Animator : public ComponentT<Animator> {
 public:
  struct Event {
    float time = 0;
    std::function<void(Object&)> call;
  };

  std::function<void(Object&, float)> pose;
  float duration = 1.0f;
  bool loop = false;
  float speed = 1.0f;
  // Game time by default; unscaled time plays on while the game is frozen.
  bool unscaledTime = false;
  std::vector<Event> events;

  void Play() { clipTime_ = 0; nextEvent_ = 0; finished_ = false; }
  float ClipTime() const { return clipTime_; }
  bool Finished() const { return finished_; }

  void OnEnable() override;
  void Update() override;

 private:
  float clipTime_ = 0;
  size_t nextEvent_ = 0;
  bool finished_ = false;
};

}  // namespace brontor
