#pragma once

#include "platform/render/mesh.h"

namespace brontor {

// Pickups spin about their vertical axis, so each is centred on x = z = 0. Fuel and nitro are
// placed 2 units up and centred on their origin; coins and diamonds are placed 0.5 up and
// rise from just above their origin.
MeshPtr BuildFuelCan();
MeshPtr BuildNitroBottle();
MeshPtr BuildCoin();
MeshPtr BuildDiamond();
MeshPtr BuildDiamondBig();

}  // namespace brontor
