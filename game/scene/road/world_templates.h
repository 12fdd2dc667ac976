#pragma once

namespace brontor {

class Engine;
struct RoadTemplates;

// Adds the templates of the road's features to the road's template lists: cross traffic
// (CarsLeft drive towards -x, CarsRight towards +x, both along the crossing), the buses and
// trucks of the groups, and each season's knockable roadside props and far landmarks.
void AddWorldTemplates(Engine& engine, RoadTemplates& templates);

}  // namespace brontor
