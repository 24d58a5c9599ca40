/*
 * Decides what the bike's contact with a traffic car does: nothing, a spent shield, a light hit or
 * a crash. Awake takes the car from the parent object; bikeController is not set here, and without
 * it contacts are ignored. The order of the tests matters, since a shield is spent before the
 * bike's status is looked at.
 */
#include "ride/CollisionDetection.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "ride/BikeController.h"
#include "ride/BotController.h"
#include "ride/CameraController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/services/RideServices.h"

void CollisionDetection::Awake() {
  if (engine::GameObject* parent = gameObject()->parent()) {
    botController = engine::Ref<BotController>(parent->GetComponent<BotController>());
  }
}

void CollisionDetection::Refs(engine::RefVisitor& visit) {
  visit(bikeController);
  visit(botController);
}

void CollisionDetection::OnCollide(engine::GameObject* /*bike*/) {
  IngameCalculator* calculator = IngameCalculator::Instance();
  BikeController* bike = bikeController.Get();
  BotController* car = botController.Get();
  if (!calculator || !calculator->isCaluculate || !bike || !car) return;
  if (bike->isActiveShield) {
    bike->isActiveShield = false;
    return;
  }
  if (bike->carStatus != CarStatus::NORMAL) return;
  // At exactly speedCrash the hit is still light; an oncoming car crashes the bike at any speed.
  if (bike->currentSpeed <= static_cast<float>(calculator->speedCrash) && !car->isOppoLane) {
    LightHit(*bike, *car);
  } else {
    bike->OnCrash();
  }
}

void CollisionDetection::LightHit(BikeController& bike, BotController& car) {
  RideServices::Current().sound->PlaySound(car.isTruck ? Sound::HornCrash2 : Sound::HornCrash1);
  // The first light hit after ResetDetect skips this call; later ones make it.
  if (!isFirstHit) bike.SetBikeHitsBot();
  isFirstHit = false;
  if (CameraController* camera = CameraController::Instance()) camera->ShakeCam(true);
  bike.currentSpeed = 10;
  car.StopMove();
  engine::Vec3 toBike = (bike.GetPosition() - transform().position()).Normalized();
  // The dot product passes 0.5 when the bike lies less than 60 degrees off the car's left or right
  // axis. Straight behind the car it is about 0, so x is not locked.
  if (std::fabs(engine::Vec3::Dot(toBike, car.transform().right())) > 0.5f) {
    bike.StartRoutine(LockMoveX(engine::Ref<BikeController>(&bike)));
  }
}

// Holds the bike's x for a moment after a hit from the side.
engine::Routine CollisionDetection::LockMoveX(engine::Ref<BikeController> bike) {
  bike->isHitBot = true;
  bike->tempX = bike->GetPosition().x;
  co_await engine::WaitForSeconds{0.35f};
  // The bike may be gone after the wait, so the reference is tested again.
  if (bike) bike->isHitBot = false;
}
