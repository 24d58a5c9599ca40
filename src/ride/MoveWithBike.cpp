/*
 * Puts its object at the bike's position plus moveVector, and leaves it where it is without a
 * bike.
 */
#include "ride/MoveWithBike.h"

#include "engine/core/GameObject.h"
#include "ride/BikeController.h"

void MoveWithBike::FixedUpdate() {
  if (BikeController* b = bike.Get()) transform().SetPosition(b->GetPosition() + moveVector);
}
