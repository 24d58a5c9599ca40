/*
 * Turns the ride's requests into calls on screens that are looked up through UIManager at each
 * call, so no screen is kept here. Without a manager or the wanted screen the request is dropped.
 */
#include "screens/GameRideScreens.h"

#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "engine/core/Log.h"
#include "screens/SecondChangeUI.h"
#include "screens/SelectThemeUI.h"
#include "screens/WinMissionUI.h"
#include "screens/WinUI.h"

namespace Orvane {

void GameRideScreens::ShowMissionResult(bool isWin) {
  UIManager* ui = UIManager::Instance();
  WinMissionUI* result = ui ? ui->GetUI<WinMissionUI>() : nullptr;
  if (!result) return;
  // The outcome is handed over before the popup opens, so the screen is filled in by the time it
  // shows.
  result->SetStartUI(isWin);
  // A non-null result implies a non-null ui, so ui needs no second test.
  ui->ShowPopup<WinMissionUI>(true);
}

void GameRideScreens::ShowRideResult() {
  UIManager* ui = UIManager::Instance();
  WinUI* result = ui ? ui->GetUI<WinUI>() : nullptr;
  if (!result) return;
  result->SetStartUI();
  ui->ShowPopup<WinUI>(true);
}

void GameRideScreens::ShowCrashReviveOffer() {
  UIManager* ui = UIManager::Instance();
  SecondChangeUI* offer = ui ? ui->GetUI<SecondChangeUI>() : nullptr;
  if (!offer) return;
  // GameplayUI::ShowTimeOutOffer opens the same screen with LoseType::Timeout, so the type has to
  // be set for each offer.
  offer->SetLoseType(LoseType::Crash);
  ui->ShowPopup<SecondChangeUI>(false);
}

void GameRideScreens::RaceAgainFromTheme() {
  UIManager* ui = UIManager::Instance();
  SelectThemeUI* themes = ui ? ui->GetUI<SelectThemeUI>() : nullptr;
  if (!themes) {
    engine::Log::Warning("[Screens] There is no theme selection to race again from");
    return;
  }
  themes->OnRace();
}

void GameRideScreens::Toast(const std::string& message, float seconds) {
  UIManager* ui = UIManager::Instance();
  if (UIToast* toast = ui ? ui->GetUI<UIToast>() : nullptr) toast->Toast(message, seconds);
}

}  // namespace Orvane
