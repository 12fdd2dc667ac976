#pragma once

#include "platform/render/mesh.h"

namespace brontor {

// Roadside scenery, standing on y = 0; billboards and houses face -z, towards the driver.
MeshPtr BuildPineTree();
MeshPtr BuildSnowPine();
MeshPtr BuildRoundTree();
MeshPtr BuildAutumnTree();
MeshPtr BuildCactus();
MeshPtr BuildRock();
MeshPtr BuildLampPost();
MeshPtr BuildBillboard();
MeshPtr BuildHouse(Color walls, Color roof);

}  // namespace brontor
