/*
 * Forwards the ride's HUD calls to GameplayUI, which is looked up again for each call, so nothing
 * is cached and a call without that screen does nothing.
 */
#include "screens/GameplayRideHud.h"

#include "core/ui/UIManager.h"
#include "ride/BikeController.h"
#include "screens/GameplayUI.h"

namespace Orvane {

// Null stands for both a missing manager and a missing screen, so callers test one pointer.
GameplayUI* GameplayRideHud::Screen() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->GetUI<GameplayUI>() : nullptr;
}

void GameplayRideHud::SetBike(BikeController* bike) {
  // The screen keeps the bike for the end of CountDownLift, where it calls FrontLiftDown on it.
  if (GameplayUI* hud = Screen()) hud->bike = engine::Ref<BikeController>(bike);
}

void GameplayRideHud::Show() {
  // Opening the popup is the manager's work, so this call does not go through Screen().
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<GameplayUI>(true);
}

void GameplayRideHud::StartIngameAnim() {
  if (GameplayUI* hud = Screen()) hud->StartIngameAnim();
}

void GameplayRideHud::ShowIngameAnim(bool play) {
  if (GameplayUI* hud = Screen()) hud->ShowIngameAnim(play);
}

void GameplayRideHud::OnBreak(bool isBrake) {
  if (GameplayUI* hud = Screen()) hud->OnBreak(isBrake);
}

void GameplayRideHud::AnimResume() {
  if (GameplayUI* hud = Screen()) hud->AnimResume();
}

void GameplayRideHud::ShowWin() {
  if (GameplayUI* hud = Screen()) hud->ShowWin();
}

void GameplayRideHud::SetTxtComplete(bool passed) {
  if (GameplayUI* hud = Screen()) hud->SetTxtComplete(passed);
}

void GameplayRideHud::HideBtnPause() {
  if (GameplayUI* hud = Screen()) hud->HideBtnPause();
}

void GameplayRideHud::CountDownLift() {
  if (GameplayUI* hud = Screen()) hud->CountDownLift();
}

void GameplayRideHud::RefillLift() {
  if (GameplayUI* hud = Screen()) hud->RefillLift();
}

}  // namespace Orvane
