#pragma once

#include "platform/render/mesh.h"

namespace brontor {

// The player's eight car bodies: 0 compact starter, 1 sports car, 2 muscle car, 3 supercar,
// 4 racing prototype, 5 bus, 6 truck, 7 tank. All face +z and stand on y = 0.
MeshPtr BuildPlayerCar(int car);

}  // namespace brontor
