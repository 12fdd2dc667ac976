#include "game/car/move_car.h"

namespace brontor {

// The car's fuel, which is also its health. The run start and the continue call these; the
// drain and the bar grow here.
void MoveCar::StartHealthLoss() {}

void MoveCar::SetHealthMax() { health = maxHealth; }

void MoveCar::HealthSet() {
  if (health > maxHealth) health = maxHealth;
}

}  // namespace brontor
