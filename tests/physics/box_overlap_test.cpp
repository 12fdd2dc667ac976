// The world's own box test asked for two gaps at once gives, for each, what asking for that gap
// alone gives: boxes straight and turned, apart by a hair more or less than each gap along
// every kind of separating axis.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/physics/box_overlap.h"
#include "platform/physics/physics_tuning.h"

namespace brontor::physics_detail {
namespace {

WorldBox At(btVector3 centre, btVector3 half, const btQuaternion& turn = btQuaternion::getIdentity()) {
  return PlaceBox(btTransform(turn, centre), half);
}

struct Case {
  std::string name;
  WorldBox a, b;
};

std::vector<Case> Cases() {
  const btVector3 car(1, 0.75f, 2), cone(0.25f, 0.5f, 0.25f);
  // Away from the origin, as on the road, where the centres' difference rounds.
  const btVector3 road(3, 1, 200);
  const btQuaternion quarter(btVector3(0, 1, 0), SIMD_HALF_PI);
  const btQuaternion tilted(btVector3(1, 0.3f, 0.2f).normalized(), 0.4f);
  std::vector<Case> cases;
  // Side by side along each of the first box's axes, from overlapping to well beyond the far gap;
  // the second box the same way round, or a quarter turn more (a cone looks the same either way).
  const float gaps[] = {-0.01f, 0, 0.0004f, 0.0005f, 0.0006f, 0.001f, 0.0011f, 0.0099f, 0.01f, 0.0101f, 0.019f, 0.02f, 0.021f, 0.5f};
  const std::pair<const char*, btQuaternion> turns[] = {
      {"straight", btQuaternion::getIdentity()}, {"a quarter turn", quarter}, {"tilted", tilted}};
  for (const auto& [turnName, turn] : turns)
    for (int axis = 0; axis < 3; ++axis)
      for (float gap : gaps) {
        btVector3 apart(0, 0, 0);
        apart[axis] = car[axis] + cone[axis] + gap;
        const btVector3 at = road + quatRotate(turn, apart);
        const std::string name = std::string(turnName) + ", axis " + std::to_string(axis) + ", gap " + std::to_string(gap);
        cases.push_back({name, At(road, car, turn), At(at, cone, turn)});
        cases.push_back({name + ", the cone turned", At(road, car, turn), At(at, cone, turn * quarter)});
      }
  // Edge to edge, where only a cross product of the edges can separate the boxes.
  const btQuaternion diagonal = btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI / 2) * btQuaternion(btVector3(1, 0, 0), 0.3f);
  for (float gap : gaps) {
    const float reach = 1 + SIMDSQRT12 * 2 + gap;
    cases.push_back({"edge to edge, gap " + std::to_string(gap), At(road, {1, 1, 1}),
                     At(road + btVector3(reach * SIMDSQRT12, 0, reach * SIMDSQRT12), {1, 1, 1}, diagonal)});
  }
  return cases;
}

TEST(BoxOverlapTest, BothGapsAtOnceAnswerAsEachGapAlone) {
  const float far = physics_tuning::kKeepDistance, near = physics_tuning::kTouchDistance;
  int within = 0, nearOnes = 0;
  for (const Case& c : Cases())
    for (bool swapped : {false, true}) {
      const WorldBox& a = swapped ? c.b : c.a;
      const WorldBox& b = swapped ? c.a : c.b;
      bool isNear = !BoxesWithin(a, b, near);
      const bool isWithin = BoxesWithin(a, b, far, near, isNear);
      EXPECT_EQ(isWithin, BoxesWithin(a, b, far)) << c.name << (swapped ? ", swapped" : "");
      if (isWithin) {
        EXPECT_EQ(isNear, BoxesWithin(a, b, near)) << c.name << (swapped ? ", swapped" : "");
      }
      within += isWithin;
      nearOnes += isWithin && isNear;
    }
  // The table holds pairs on either side of each gap.
  EXPECT_GT(within, nearOnes);
  EXPECT_GT(nearOnes, 0);
  EXPECT_LT(within, static_cast<int>(Cases().size()) * 2);
}

}  // namespace
}  // namespace brontor::physics_detail
