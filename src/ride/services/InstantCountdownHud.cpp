#include "ride/services/InstantCountdownHud.h"

#include "core/ui/GameplayUI.h"
#include "core/ui/UIManager.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"

void InstantCountdownHud::Show() {
  isOutChallenge_ = false;
  if (auto* ui = Orvane::UIManager::Instance()) ui->ShowPopup<Orvane::GameplayUI>(true);
}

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
