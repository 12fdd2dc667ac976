#pragma once

#include "platform/core/color.h"
#include "platform/render/mesh.h"

namespace brontor {

// Heavy vehicles: about 4.6 units wide, facing +z, wheels on y = 0.
MeshPtr BuildBus(Color body, Color stripe);
MeshPtr BuildSchoolBus();
// A semi tractor spanning z -8 ... 5.8; its trailer hangs from the truck's second child.
MeshPtr BuildTruckTractor(Color cab);
// In the trailer's own space: z -10 ... 20, so at (0, 0, -25) its front rests on the tractor.
MeshPtr BuildBoxTrailer(Color box, Color stripe);
MeshPtr BuildTankerTrailer(Color tank);
// A rigid lorry in one piece, for the player's truck body.
MeshPtr BuildLorry(Color cab, Color box);
MeshPtr BuildTank(Color hull, Color dark);

}  // namespace brontor
