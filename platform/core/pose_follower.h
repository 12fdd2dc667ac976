#pragma once

#include <vector>

namespace brontor {

class Transform;

// Follows an object's world pose for a system that mirrors it (the physics world, one for each
// body it simulates). A change of the object's transform or of any ancestor's, and a new
// parent, put the follower on its moved list, once, until the list's owner takes it; so the
// owner visits what moved instead of walking every pose it mirrors.
class PoseFollower {
 public:
  PoseFollower() = default;
  PoseFollower(const PoseFollower&) = delete;
  PoseFollower& operator=(const PoseFollower&) = delete;
  ~PoseFollower() { Unfollow(); }

  void Follow(Transform& transform, std::vector<PoseFollower*>& movedList);
  // Stops following and leaves the moved list.
  void Unfollow();
  bool Moved() const { return moved_; }
  // The list's owner took this follower off the list (it empties the list itself).
  void Taken() { moved_ = false; }

 private:
  friend class Transform;
  void MarkMoved() {
    if (moved_) return;
    moved_ = true;
    movedList_->push_back(this);
  }

  Transform* transform_ = nullptr;
  std::vector<PoseFollower*>* movedList_ = nullptr;
  PoseFollower* next_ = nullptr;  // the next follower of the same transform
  bool moved_ = false;
};

}  // namespace brontor
