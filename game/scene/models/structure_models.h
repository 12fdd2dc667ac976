#pragma once

#include "platform/render/mesh.h"

namespace brontor {

// Things built over and beside the road, standing on y = 0, centred on x = 0 so they fit every
// road set (the widest, four lanes, spans about x -19.5 to 19.5 with its kerbs).
MeshPtr BuildOverpass();       // a concrete bridge across the road on two piers, rails on the deck
MeshPtr BuildSignGantry();     // a steel frame over the road carrying two green direction boards
MeshPtr BuildTrafficLight();   // a post with a red-amber-green head facing -z
MeshPtr BuildSpeedSign();      // a round speed-limit sign facing -z
MeshPtr BuildChevronSign();    // a black-and-yellow bend board facing -z
MeshPtr BuildWindmill();       // a farm windmill on a lattice tower, for the far rows

}  // namespace brontor
