/*
 * Runs the pause menu: it binds four buttons, shows an ad rectangle while the menu is up and
 * passes each choice on to the level, the navigation or the settings screen. The ad comes with
 * ShowStart and goes with HideStart, while the level is told to pause only in ShowCompleted.
 * Leaving by replay, settings or continue hides the menu from the handler itself, whereas home
 * leaves the move to Navigation.
 */
#include "screens/PausedUI.h"

#include "core/audio/SoundController.h"
#include "core/nav/Navigation.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "ride/LevelController.h"
#include "ride/RideAnalytics.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "screens/EffectButtonClick.h"
#include "screens/GameplayUI.h"
#include "screens/SettingsUI.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

void Click() {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::CLick);
}

// Gives null both without a UIManager and without a HUD, so callers need one test only.
GameplayUI* Hud() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->GetUI<GameplayUI>() : nullptr;
}

}  // namespace

void PausedUI::SetupButtons() {
  PopupBase::SetupButtons();
  // The click handlers hold a Ref instead of a bare this, so a press that arrives after the menu
  // is destroyed does nothing.
  engine::Ref<PausedUI> self(this);
  auto bind = [self](engine::Ref<engine::Button>& button, void (PausedUI::*action)()) {
    if (!button) return;
    button->onClick.Subscribe([self, action] {
      if (PausedUI* menu = self.Get()) (menu->*action)();
    });
  };
  bind(btnHome, &PausedUI::OnHome);
  bind(btnSetting, &PausedUI::OnSetting);
  bind(btnReplay, &PausedUI::OnReplay);
  bind(btnResume, &PausedUI::OnContinue);
}

void PausedUI::ShowStart() {
  PopupBase::ShowStart();
  if (AdsController* ads = AdsController::Instance()) ads->ShowMrec(MrecName::Mrec_Default, true, RectanglePosition::Right);
}

void PausedUI::ShowCompleted() {
  PopupBase::ShowCompleted();
  // Pausing waits until the menu has finished showing, so the level is not told to pause at the
  // start of the show animation.
  if (LevelController* level = LevelController::Instance()) level->OnPause();
}

void PausedUI::HideStart() {
  PopupBase::HideStart();
  // Hides the same rectangle that ShowStart requested; the two names must stay equal or the ad
  // would outlast the menu.
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_Default);
}

void PausedUI::OnHome() {
  Click();
  // The free ride result is updated before the route to the garage is prepared, while the ride is
  // still the current one.
  if (LevelRewardCalculator* rewards = LevelRewardCalculator::Instance()) rewards->UpdateFreeRideResult();
  if (Navigation* route = Navigation::Current()) route->PrepareGarage();
  RideAnalytics::ButtonEvent(RideAnalytics::Button::Quit);
}

// Without a settings screen the menu stays, so the ride is never left paused with nothing shown.
void PausedUI::OnSetting() {
  UIManager* ui = UIManager::Instance();
  if (!ui || !ui->GetUI<SettingsUI>()) return;
  ui->ShowPopup<SettingsUI>(
      [] {
        // This callback brings the pause menu back. It looks the UIManager up again when it runs,
        // as the pointer from the press may no longer be valid.
        if (UIManager* screens = UIManager::Instance()) screens->ShowPopup<PausedUI>(false);
      },
      false);
  Click();
  Hide();
}

void PausedUI::OnReplay() {
  Hide();
  Click();
  LevelController* level = LevelController::Instance();
  if (level) level->OnReplay();
  if (Navigation* route = Navigation::Current()) route->SetLoadMrec(false);
  if (level) level->LogLevelRestart();
}

// The resume count-down starts at the press and again, from its start, once the menu has hidden.
void PausedUI::OnContinue() {
  Click();
  Hide([] {
    // The HUD is looked up when the hide ends, not at the press, so no pointer is held across the
    // animation.
    if (GameplayUI* hud = Hud()) hud->AnimResume();
  });
  if (LevelController* level = LevelController::Instance()) level->OnResumeDelay();
}

void PausedUI::BindParts(const ScreenParts& parts) {
  animationIn = PopupAnim::FadeIn;
  animationOut = PopupAnim::FadeOut;
  positionStart = MoveDirection::ParentPosition;
  btnHome = parts.Get<engine::Button>("btnHome");
  btnSetting = parts.Get<engine::Button>("btnSetting");
  btnReplay = parts.Get<engine::Button>("btnReplay");
  btnResume = parts.Get<engine::Button>("btnResume");
  EffectButtonClick::AddToButtons(parts.screen());
}

}  // namespace Orvane
