#pragma once

#include <string>


namespace brontor {

class Engine;
class Object;
struct RoadLayout;

// A trigger volume across the road at z along its parent, as wide as the asphalt and its kerbs
// and a little more, so that the roadside props beside it never stand inside it. It carries a
// kinematic body, so it follows its section when the section is moved.
Object* BuildRoadTrigger(Engine& engine, Object& parent, const std::string& name, const RoadLayout& layout, float z);

}  // namespace brontor
