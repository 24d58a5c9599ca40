#include "ride/services/InstantCountdownHud.h"

#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"

// The first count-down of a ride hands the controls over and starts the scoring; a later one
// (after a pause or a revive) resumes the ride.
void InstantCountdownHud::CountDownDone() {
  LevelController* level = LevelController::Instance();
  if (!level) return;
  if (isOutChallenge_) {
    level->OnResume();
    return;
  }
  isOutChallenge_ = true;
  if (InputController* input = level->input.Get()) input->SetControllActive(true);
  if (IngameCalculator* calculator = level->ingameCal.Get()) calculator->StartCalculate();
}
