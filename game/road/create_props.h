#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// Lines its stretch of road with scenery when it starts: three rows each side (near, far,
// outermost), every left prop mirrored by the same template on the right. The props become
// children of this object, so they move with it. Only the lists' lengths are settings; the
// positions are worked out here, in this object's space.
class CreateProps : public ComponentT<CreateProps> {
 public:
  std::vector<Vec3> SpawnPointsNearLeft = std::vector<Vec3>(13);
  std::vector<Vec3> SpawnPointsNearRight = std::vector<Vec3>(13);
  std::vector<Vec3> SpawnPointsFarLeft = std::vector<Vec3>(9);
  std::vector<Vec3> SpawnPointsFarRight = std::vector<Vec3>(9);
  std::vector<Vec3> SpawnPointsFarLeft2 = std::vector<Vec3>(5);
  std::vector<Vec3> SpawnPointsFarRight2 = std::vector<Vec3>(5);
  std::vector<Object*> Props;

  void Start() override;

 private:
  void Place(const std::vector<Vec3>& left, const std::vector<Vec3>& right);
  Object* Copy(Object& prop, Vec3 at);
  void Skipped(const char* what);
  bool reported_ = false;
};

}  // namespace brontor
