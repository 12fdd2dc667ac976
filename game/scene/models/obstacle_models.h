#pragma once

#include "platform/render/mesh.h"

namespace brontor {

// Road obstacles, standing on y = 0 and narrower than a lane.
MeshPtr BuildCone();
MeshPtr BuildBarrier();
MeshPtr BuildBarrel();
MeshPtr BuildCrate();
MeshPtr BuildRoadWorks();
MeshPtr BuildJerseyBarrier();
MeshPtr BuildTyreStack();
MeshPtr BuildHayBale();
MeshPtr BuildBarrelStack();

}  // namespace brontor
