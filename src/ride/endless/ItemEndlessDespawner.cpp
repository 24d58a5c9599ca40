/*
 * Each fixed step takes the pick-up's z offset from the bike, negative once passed, and returns it
 * outside the allowed band; exactly on a limit it stays.
 */
#include "ride/endless/ItemEndlessDespawner.h"

#include "engine/core/GameObject.h"
#include "ride/BikeController.h"
#include "ride/Const.h"

void ItemEndlessDespawner::FixedUpdate() {
  ItemEndless* item = parent.Get();
  BikeController* bike = item ? item->bike.Get() : nullptr;
  if (!bike) return;
  float ahead = item->transform().position().z - bike->GetPosition().z;
  if (ahead < -Const::disDespawnBehind || ahead > Const::disDespawnAhead) item->ReturnToPool();
}
