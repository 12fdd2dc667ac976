/*
 * Hangs a registry mesh on an object by name, treating an unknown name as a logged gap, not a
 * failure.
 */
#include "game/scene/road/road_model.h"

#include <set>
#include <string>

#include "game/scene/models/model_registry.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"

namespace brontor {

void AttachModel(Object& object, std::string_view model) {
  if (MeshPtr mesh = FindModel(model)) {
    object.AddComponent<MeshRenderer>(std::move(mesh));
    return;
  }
  // Shared by all calls; insert yields true just once per name.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(model)).second) Log::Warning("No model named " + std::string(model));
}

}  // namespace brontor
