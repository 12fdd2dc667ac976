#pragma once

namespace brontor {

class Engine;
class Object;
struct RoadLayout;
struct RoadTemplates;

// What makes each stretch of road its own: the first section has a junction with cross
// traffic and a sign gantry, the second a group of buses and trucks and a bridge; both have
// pickup points. Everything hangs under the section's child "Features", so it moves with it.
void BuildRoadFeatures(Engine& engine, Object& section, int number, const RoadLayout& layout, const RoadTemplates& t);

// The roadside of a section: one piece of ground, and its four seasonal looks (hidden until the
// run start shows one), each lining the road with CreateProps and a row of far landmarks.
Object* BuildRoadside(Engine& engine, Object& section, int number, const RoadLayout& layout, const RoadTemplates& t);

}  // namespace brontor
