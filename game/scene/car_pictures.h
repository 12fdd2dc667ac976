#pragma once

#include "platform/core/engine.h"
#include "platform/render/draw2d.h"

namespace brontor {

// Car n's picture for the garage, drawn from the body the road shows by the engine's renderer
// once per process. Null where nothing is drawn (headless runs), so tiles keep their colour.
ImagePtr CarPicture(Engine& engine, int car);

}  // namespace brontor
