/*
 * Passes a trigger entry on to the collidable that was entered; a collider without one is ignored.
 */
#include "ride/BikeCollisionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "ride/IBikeCollidable.h"

void BikeCollisionHandler::OnTriggerEnter(engine::BoxCollider& other) {
  if (auto* collidable = other.gameObject()->GetComponentInParent<IBikeCollidable>()) collidable->OnCollide(gameObject());
}
