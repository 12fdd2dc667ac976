#pragma once

namespace brontor {

class Object;

// Gives a vehicle model's object the glow of its own head and tail lamps (found by their colours
// in its mesh) and the pool of light its headlamps throw on the road, for the night.
void AddVehicleLamps(Object& model);

}  // namespace brontor
