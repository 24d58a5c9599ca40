#pragma once
#include "core/pool/PoolObject.h"
#include "engine/core/Component.h"
#include "ride/IBikeCollidable.h"

class BikeController;
class ItemEndlessDespawner;

// An endless pick-up: a pooled object that knows the bike and goes back to its pool once taken
// or left too far behind or ahead.
class ItemEndless : public Orvane::PoolObject, public IBikeCollidable {
 public:
  engine::Ref<BikeController> bike;
  engine::Ref<ItemEndlessDespawner> despawner;

  void Refs(engine::RefVisitor& visit) override;

  void ReturnToPool();

 protected:
  // Called as the pick-up leaves the road.
  virtual void OnReturned() {}
};
