#pragma once
#include "engine/core/Component.h"
#include "ride/IBikeCollidable.h"

class BikeController;
class BotController;

// A traffic car's body trigger: a light hit slows the bike and stops the car, anything harder
// (or any contact with an oncoming car) crashes the bike.
class CollisionDetection : public engine::ComponentOf<CollisionDetection>, public IBikeCollidable {
 public:
  engine::Ref<BikeController> bikeController;
  engine::Ref<BotController> botController;
  bool isFirstHit = true;

  void Awake() override;
  void Refs(engine::RefVisitor& visit) override;
  void OnCollide(engine::GameObject* bike) override;
  // Armed again for a first hit.
  void ResetDetect() { isFirstHit = true; }

 private:
  void LightHit(BikeController& bike, BotController& car);
  engine::Routine LockMoveX(engine::Ref<BikeController> bike);
};
