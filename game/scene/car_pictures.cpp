#include "game/scene/car_pictures.h"

#include <array>

#include "game/scene/models/model_registry.h"
#include "game/state/global_variables.h"
#include "platform/render/renderer.h"

namespace brontor {

ImagePtr CarPicture(Engine& engine, int car) {
  static std::array<ImagePtr, kCarCount> pictures;
  ImagePtr& picture = pictures[static_cast<size_t>(CarOrFirst(car))];
  if (!picture)
    if (Renderer* renderer = engine.GetService<Renderer>()) {
      PictureView view;
      view.width = 400;
      view.height = 240;
      picture = renderer->RenderPicture(FindModel(PlayerCarModelName(CarOrFirst(car))), view);
    }
  return picture;
}

}  // namespace brontor
