#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/core/math.h"

namespace brontor {

class Object;

// Where drawing shows what moves: each kept object between the world poses the last two fixed
// steps left it in, by the leftover fraction of a step, so that motion is even at any frame rate
// however many steps a frame happens to run. Rules, contacts and the channel's car never read
// these poses; they read the stepped ones.
//
// Only what is kept is followed (what the renderer draws, the camera a view needs), so a game
// that draws nothing pays next to nothing. A kept object is drawn where it stands, not between
// two poses, in the first frame it is kept, after a frame in which it was not (hidden, then shown
// somewhere else), and when one step carried it further than anything drives (a road section
// moved ahead, a copy put back in place).
class DrawnPoses {
 public:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  // Further than this in one fixed step is a leap to a new place, never motion.
  static constexpr float kLeap = 20.0f;

  // Follows the object from the next fixed step on; asked every frame the object is drawn.
  void Keep(const Object& object);
  // The object's world pose as drawn in this frame.
  Pose Of(const Object& object) const;
  // Its world matrix as drawn: the stepped matrix carried to the drawn pose.
  Mat4 MatrixOf(const Object& object) const;
  // Keep and MatrixOf in one: what drawing asks of everything it draws, every frame.
  Mat4 KeepMatrixOf(const Object& object);
  // The leftover share of a fixed step after this frame's steps, 0 to 1.
  float Fraction() const { return fraction_; }
  size_t KeptCount() const { return entries_.size(); }

  // The engine's frame calls these: once the frame's count is known, before the last fixed
  // step of a frame, and after the frame's steps (whether it ran any or not).
  void BeginFrame(uint64_t frame) { frame_ = frame; }
  void BeforeLastStep();
  void AfterSteps(bool stepped, float fraction);
  // A scene reload: nothing of the old scene is drawn again.
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<const void> life;
    const Object* object = nullptr;
    Pose before, after;
    uint64_t keptIn = 0;    // the last frame that kept it
    uint64_t beforeIn = 0;  // the capture its `before` pose belongs to
    uint64_t pairedIn = 0;  // the capture in which it moved between `before` and `after`
  };
  const Entry* Moving(const Object& object) const;
  bool Paired(const Entry& e) const { return e.pairedIn == capture_ && capture_ != 0 && !e.life.expired(); }
  Entry& Kept(const Object& object);
  Mat4 Carried(const Object& object, const Entry* moving) const;

  std::unordered_map<const Object*, Entry> entries_;
  uint64_t frame_ = 0;
  uint64_t capture_ = 0;
  float fraction_ = 0;
};

}  // namespace brontor
