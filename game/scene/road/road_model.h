#pragma once

#include <string_view>

namespace brontor {

class Object;

// Gives the object a renderer with the named model from the models catalogue; an unknown name
// leaves it without one (and says so in the log once per name).
void AttachModel(Object& object, std::string_view model);

}  // namespace brontor
