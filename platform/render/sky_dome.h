#pragma once

#include "platform/render/mesh.h"

namespace brontor {

// A unit sphere of rings and slices drawn around the eye; the sky colour comes from the
// direction in the shader, so the mesh carries positions only.
MeshPtr SkyDomeMesh();

}  // namespace brontor
