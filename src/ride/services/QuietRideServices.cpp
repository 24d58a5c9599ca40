/*
 * Ends a crashed ride by failing the level at once, and returns to the garage by a delayed call on
 * the level; without a level, neither acts.
 */
#include "ride/services/QuietRideServices.h"

#include "core/app/RouteController.h"
#include "ride/LevelController.h"

void QuietRideServices::ShowCrashReviveOffer() {
  if (LevelController* level = LevelController::Instance()) level->FailLevel();
}

void QuietRideServices::GoHomeSoon() {
  LevelController* level = LevelController::Instance();
  if (!level) return;
  level->Invoke(
      [] {
        if (Orvane::RouteController* route = Orvane::RouteController::Instance()) route->PrepareGarage();
      },
      kSecondsBeforeHome);
}
