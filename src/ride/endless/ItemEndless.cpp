/*
 * ReturnToPool runs the OnReturned hook first, then despawns through the item's spawner, or merely
 * deactivates the object when it has none.
 */
#include "ride/endless/ItemEndless.h"

#include "engine/core/GameObject.h"
#include "ride/BikeController.h"
#include "ride/endless/ItemEndlessDespawner.h"

void ItemEndless::Refs(engine::RefVisitor& visit) {
  visit(bike);
  visit(despawner);
}

void ItemEndless::ReturnToPool() {
  OnReturned();
  if (despawner && despawner->spawner) {
    despawner->Despawn();
  } else {
    gameObject()->SetActive(false);
  }
}
