#include "game/road/create_props.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace brontor {

namespace {

// One row each side: x of the left side (the right mirrors it), z of entry i, and how much
// further out the last entry stands.
struct Row {
  float x;
  float z0;
  float step;
  float lastExtra;
};
constexpr Row kNear{-25, 0, 75, 100};
constexpr Row kFar{-50, 100, 100, 100};
constexpr Row kOutermost{-100, 200, 200, 0};

void Lay(const Row& row, std::vector<Vec3>& left, std::vector<Vec3>& right) {
  for (size_t i = 0; i < left.size(); ++i) {
    float z = row.z0 + row.step * static_cast<float>(i);
    if (i + 1 == left.size()) z += row.lastExtra;
    left[i] = {row.x, 0, z};
    if (i < right.size()) right[i] = {-row.x, 0, z};
  }
}

}  // namespace

void CreateProps::Skipped(const char* what) {
  if (reported_) return;
  reported_ = true;
  Log::Warning(std::string("CreateProps on ") + GetObject().name + ": " + what + "; what cannot be placed is skipped");
}

void CreateProps::Start() {
  Lay(kNear, SpawnPointsNearLeft, SpawnPointsNearRight);
  Lay(kFar, SpawnPointsFarLeft, SpawnPointsFarRight);
  Lay(kOutermost, SpawnPointsFarLeft2, SpawnPointsFarRight2);
  if (Props.empty()) {
    Skipped("no prop templates");
    return;
  }
  Place(SpawnPointsNearLeft, SpawnPointsNearRight);
  Place(SpawnPointsFarLeft, SpawnPointsFarRight);
  Place(SpawnPointsFarLeft2, SpawnPointsFarRight2);
}

void CreateProps::Place(const std::vector<Vec3>& left, const std::vector<Vec3>& right) {
  if (right.size() < left.size()) Skipped("a right-hand list is shorter than its left");
  const size_t pairs = std::min(left.size(), right.size());
  for (size_t i = 0; i < pairs; ++i) {
    Object* prop = Props[static_cast<size_t>(Random::Range(0, static_cast<int>(Props.size())))];
    if (!prop) continue;
    Copy(*prop, left[i]);
    Copy(*prop, right[i]);
  }
}

Object* CreateProps::Copy(Object& prop, Vec3 at) {
  Object* copy = GetEngine().Instantiate(prop, &GetObject());
  copy->transform.SetLocalPosition(at);
  return copy;
}

}  // namespace brontor
