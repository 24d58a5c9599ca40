/*
 * Activates the magnet through the item's stored bike reference, ignoring the collision argument,
 * then returns the pick-up.
 */
#include "ride/endless/MagnetItemEL.h"

#include "engine/core/Log.h"
#include "ride/BikeController.h"

void MagnetItemEL::OnCollide(engine::GameObject* /*bikeObject*/) {
  if (BikeController* b = bike.Get()) b->ActiveMagnet();
  engine::Log::Info("[ItemEndless] Picked up a magnet");
  ReturnToPool();
}
