#pragma once

#include "platform/core/color.h"
#include "platform/render/mesh.h"

namespace brontor {

// Ordinary traffic: about 3.6 units wide and 6 to 11 long, facing +z, wheels on y = 0.
MeshPtr BuildCompact(Color body);
MeshPtr BuildHatchBack(Color body);
MeshPtr BuildJeep(Color body);
MeshPtr BuildPolice();
MeshPtr BuildTaxi();
MeshPtr BuildLimousine();
MeshPtr BuildCollector();
MeshPtr BuildFormula(Color body);
MeshPtr BuildVan(Color body);
MeshPtr BuildPickup(Color body);
MeshPtr BuildSportsCar(Color body, Color stripe);
MeshPtr BuildMuscleCar(Color body, Color stripe);

}  // namespace brontor
