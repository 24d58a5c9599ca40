/*
 * Compares the car's z with the bike's on each physics step and, past either limit, resets the car
 * before handing it back.
 */
#include "ride/BotDespawner.h"

#include "ride/BikeController.h"
#include "ride/Const.h"

void BotDespawner::FixedUpdate() {
  BotController* car = parent.Get();
  BikeController* bike = car ? car->bikeController.Get() : nullptr;
  if (!bike) return;
  float ahead = car->transform().position().z - bike->GetPosition().z;
  if (ahead < -Const::disDespawnBehind || ahead > Const::disDespawnAhead) {
    car->ResetBotForPool();
    Despawn();
  }
}
