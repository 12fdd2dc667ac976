#include "game/road/cars_generator.h"

#include "game/road/road_generator.h"
#include "game/road/spawn_objects.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace brontor {

namespace {

constexpr int kFirstSegment = 1;
constexpr int kLastSegment = 9;
// Which segment carries which pickup.
constexpr int kCoinSegment = 6;
constexpr int kHealthSegment = 4;
constexpr int kNitroSegment = 8;
constexpr int kDiamondSegment = 2;

SpawnObjects* Segment(Object& section, int index) {
  Object* child = section.Child(index);
  return child ? child->GetComponent<SpawnObjects>() : nullptr;
}

}  // namespace

bool HealthRuleHolds(int level, int count) {
  if (level >= 6 && level <= 15) return true;
  return count % 2 == 0;
}

void FillSection(Object& section, int level, int count) {
  for (int i = kFirstSegment; i <= kLastSegment; ++i)
    if (SpawnObjects* s = Segment(section, i)) s->Spawn();
  if (SpawnObjects* s = Segment(section, kCoinSegment)) s->SpawnCoins();
  if (HealthRuleHolds(level, count))
    if (SpawnObjects* s = Segment(section, kHealthSegment)) s->SpawnHealth();
  if (SpawnObjects* s = Segment(section, kNitroSegment)) s->SpawnNitro();
  if (SpawnObjects* s = Segment(section, kDiamondSegment)) s->SpawnDiamond();
}

void CarsGenerator::OnTriggerEnter(Collider& other) {
  if (!other.GetObject().CompareTag("Player")) return;
  ++count;
  Object* section = TriggerSection(GetObject());
  if (!section) return;
  Object* target = nullptr;
  if (section->CompareTag("RoadSet1"))
    target = RoadSet2.Get();
  else if (section->CompareTag("RoadSet2"))
    target = RoadSet1.Get();
  if (target) FillSection(*target, GlobalVariables::level, count);
}

void SpawnRunStartSegments(Object& roadSet) {
  Object* section = roadSet.Child(0);
  if (!section) return;
  for (int i = kFirstSegment; i <= kLastSegment; i += 2)
    if (SpawnObjects* s = Segment(*section, i)) s->Spawn();
}

}  // namespace brontor
