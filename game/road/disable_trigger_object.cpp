#include "game/road/disable_trigger_object.h"

#include "game/road/spawn_cars.h"
#include "platform/physics/collider.h"

namespace brontor {

void DisableTriggerObject::OnTriggerEnter(Collider& other) {
  if (!other.GetObject().CompareTag("Player")) return;
  auto* spawner = GetObject().GetComponent<SpawnCars>();
  if (!spawner) return;
  // Switched off, the spawner hears no more entries; hand this one on first (it spawns once
  // however many of the two hear it).
  spawner->AnswerEntry(other);
  spawner->SetEnabled(false);
}

}  // namespace brontor
