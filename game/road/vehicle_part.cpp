#include "game/road/vehicle_part.h"

#include "game/road/placed_copy.h"
#include "platform/core/engine.h"

namespace brontor {

void VehiclePart::OnDestroy() {
  Object* part = &GetObject();
  Object* parent = part->Parent();
  if (!parent) return;
  // While the vehicle goes itself it is already hidden.
  Object& vehicle = PlacedCopyOf(*parent);
  if (&vehicle != part && vehicle.ActiveInHierarchy() && !vehicle.IsBeingRemoved()) GetEngine().Destroy(&vehicle);
}

}  // namespace brontor
