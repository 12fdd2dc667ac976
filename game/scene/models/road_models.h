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
// The crossing road, running along x through the origin, a little above the main road.
MeshPtr BuildCrossingRoad();
// Chequered line across the road at z = 0 with an arch over it, fitted to the layout's edges.
MeshPtr BuildFinishLine(const RoadLayout& layout);

}  // namespace brontor
