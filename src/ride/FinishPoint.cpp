/*
 * Hides the pause button, completes the level if there is a controller, then switches its own
 * object off.
 */
#include "ride/FinishPoint.h"

#include "engine/core/GameObject.h"
#include "ride/LevelController.h"
#include "ride/services/RideServices.h"

void FinishPoint::OnCollide(engine::GameObject* /*bike*/) {
  RideServices::Current().hud->HideBtnPause();
  if (LevelController* level = LevelController::Instance()) level->CompleteLevel();
  gameObject()->SetActive(false);
}
