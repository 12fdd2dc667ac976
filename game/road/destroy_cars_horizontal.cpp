#include "game/road/destroy_cars_horizontal.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace brontor {

void DestroyCarsHorizontal::OnTriggerEnter(Collider& other) {
  if (!other.GetObject().CompareTag("Player")) return;
  Object* road = HorizontalRoad.Get();
  if (!road) return;
  // Only the cars themselves sit directly under the road; their parts go with them.
  for (Object* child : road->Children())
    if (child->CompareTag("MainCar")) GetEngine().Destroy(child);
}

}  // namespace brontor
