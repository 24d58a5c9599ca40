/*
 * Handles the pause popup's four ways on: home, settings, replay and resume. Each handler plays
 * the click sound and passes the work to Navigation, UIManager or LevelController. Settings and
 * resume hide the popup themselves, while home and replay leave that to what they call.
 */
#include "screens_earlier/UIPause.h"

#include "core/audio/SoundController.h"
#include "core/nav/Navigation.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "ride/LevelController.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UISetting.h"

namespace Orvane {

namespace {

void PlayClick() {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::CLick);
}

}  // namespace

void UIPause::BindParts(const ScreenParts& parts) {
  btnHome = parts.Get<engine::Button>("Panel/btnHome");
  btnSetting = parts.Get<engine::Button>("Panel/btnSetting");
  btnReplay = parts.Get<engine::Button>("Panel/btnReplay");
  btnResume = parts.Get<engine::Button>("Panel/btnResume");
}

void UIPause::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnHome.Get(), this, [this] { OnHome(); });
  EarlierUi::OnClick(btnSetting.Get(), this, [this] { OnSetting(); });
  EarlierUi::OnClick(btnReplay.Get(), this, [this] { OnReplay(); });
  EarlierUi::OnClick(btnResume.Get(), this, [this] { OnContinue(); });
}

void UIPause::OnHome() {
  PlayClick();
  // The free ride result is updated before the garage is prepared, while the ride is still the
  // current one.
  if (LevelRewardCalculator* rewards = LevelRewardCalculator::Instance()) rewards->UpdateFreeRideResult();
  if (Navigation* navigation = Navigation::Current()) navigation->PrepareGarage();
}

void UIPause::OnSetting() {
  if (UIManager* ui = UIManager::Required("opening the settings")) {
    // The callback brings this popup back after the Hide below. It holds a ref and tests it, since
    // the popup may be gone by the time it runs.
    engine::Ref<UIPause> self(this);
    ui->ShowPopup<UISetting>(
        [self] {
          if (self) self->Show();
        },
        false);
  }
  PlayClick();
  Hide();
}

void UIPause::OnReplay() {
  PlayClick();
  if (LevelController* ride = LevelController::Required("replaying the ride")) ride->OnReplay();
  if (Navigation* navigation = Navigation::Current()) navigation->SetLoadMrec(false);
}

void UIPause::OnContinue() {
  PlayClick();
  // Hidden before the ride is told to resume, so the popup is already on its way out when
  // OnResumeDelay starts.
  Hide();
  if (LevelController* ride = LevelController::Required("resuming the ride")) ride->OnResumeDelay();
}

void UIPause::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(btnHome);
  visit(btnSetting);
  visit(btnReplay);
  visit(btnResume);
}

}  // namespace Orvane
