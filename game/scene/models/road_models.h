#pragma once

#include "game/scene/models/road_layout.h"
#include "platform/core/color.h"
#include "platform/render/mesh.h"

namespace brontor {

// One road tile for a layout: asphalt with its top at y = 0, dashed lines between the lanes,
// solid edge lines and kerbs, from z = 0 to z = kRoadTileLength.
MeshPtr BuildRoad(const RoadLayout& layout);
// Roadside ground tile, wide enough for the outermost props, lying just below the road.
MeshPtr BuildGround(Color grass, Color patch, Color tuft);
// The junction of a crossing road, running along x; its lanes lie between z -47 and 21 of its
// own space, a little above the main road, with zebra stripes on the main road either side.
MeshPtr BuildCrossingRoad();
// The ground of a whole 1000-unit section in one piece: cells of grass and patches with tufts,
// never stretched, so nothing of it shows a seam.
MeshPtr BuildSectionGround(Color grass, Color patch, Color tuft);
// Chequered line across the road at z = 0 with an arch over it, fitted to the layout's edges.
MeshPtr BuildFinishLine(const RoadLayout& layout);

}  // namespace brontor
