/*
 * Activates the shield through the item's stored bike reference, ignoring the collision argument,
 * then returns the pick-up.
 */
#include "ride/endless/ShieldItemEL.h"

#include "engine/core/Log.h"
#include "ride/BikeController.h"

void ShieldItemEL::OnCollide(engine::GameObject* /*bikeObject*/) {
  if (BikeController* b = bike.Get()) b->ActiveShield();
  engine::Log::Info("[ItemEndless] Picked up a shield");
  ReturnToPool();
}
