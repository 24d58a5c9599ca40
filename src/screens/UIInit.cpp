/*
 * Subscribes to the ad controller and the data manager at start and turns their events into
 * notifications, toasts and the loading screen. The event ids and the two source references are
 * kept so that OnDestroy can undo exactly what Start did. LoadingAds is also called from the
 * loading screen itself, which closes that way once its ad is over.
 */
#include "screens/UIInit.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "screens/UILoading.h"
#include "core/data/DataManager.h"
#include "screens/GameplayUI.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

std::string UpperCase(std::string text) {
  // The parameter is unsigned char because toupper is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

void UIInit::Start() {
  // The handlers capture a Ref and test it on each call, so an event raised after this object is
  // gone does nothing.
  engine::Ref<UIInit> self(this);
  if (AdsController* ads = AdsController::Instance()) {
    // Remembers the instance subscribed to, since OnDestroy must unsubscribe these ids from that
    // same object and not from whichever instance is current by then.
    ads_ = ads;
    rewardNotReadyId_ = ads->OnRewardNotReady.Subscribe([self] {
      if (self) self->OnRewardNotReady();
    });
    appOpenLoadId_ = ads->OnAppOpenLoad.Subscribe([self](bool active) {
      if (self) self->LoadingAds(active);
    });
  }
  if (DataManager* data = DataManager::Instance()) {
    data_ = data;
    unlockModeId_ = data->OnUnlockMode.Subscribe([self](int32_t modeID) {
      if (self) self->OnUnlockMode(modeID);
    });
    saveProblemId_ = data->SaveProblemAction.Subscribe([self](SaveProblem problem) {
      if (self) self->OnSaveProblem(problem);
    });
  }
  if (UIManager* ui = UIManager::Required("showing the loading screen at start")) ui->ShowPopup<UILoading>();
}

void UIInit::OnDestroy() {
  // Empty when Start found no controller or when the controller has been destroyed since; there is
  // then nothing to unsubscribe from.
  if (AdsController* ads = ads_.Get()) {
    ads->OnRewardNotReady.Unsubscribe(rewardNotReadyId_);
    ads->OnAppOpenLoad.Unsubscribe(appOpenLoadId_);
  }
  if (DataManager* data = data_.Get()) {
    data->OnUnlockMode.Unsubscribe(unlockModeId_);
    data->SaveProblemAction.Unsubscribe(saveProblemId_);
  }
  StaticInstance::OnDestroy();
}

void UIInit::OnRewardNotReady() {
  if (UIManager* ui = UIManager::Required("telling that no video is available"))
    ui->ShowNotification(UpperCase("Video not available. Please try again later"));
}

void UIInit::LoadingAds(bool active) {
  UIManager* ui = UIManager::Required("showing or hiding the come-back loading screen");
  if (!ui) return;
  // Hiding returns early: it neither touches the ad banner nor resumes the ride.
  if (!active) {
    ui->HidePopup<UILoading>();
    return;
  }
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec();
  GameplayUI* ride = ui->GetUI<GameplayUI>();
  // The ride is paused only while its screen is active, so coming back to the game from a menu
  // pauses nothing.
  if (ride && ride->isActiveAndEnabled()) ride->OnPauseOpenApp();
  ui->ShowPopup<UILoading>(false);
}

void UIInit::OnSaveProblem(SaveProblem problem) {
  std::string text;
  switch (problem) {
    case SaveProblem::DiskFull: text = "The disk is full: your progress cannot be saved"; break;
    case SaveProblem::FolderNotWritable: text = "The data folder cannot be written: your progress is not saved"; break;
    case SaveProblem::WriteFailed: text = "Your progress could not be saved"; break;
    case SaveProblem::SavingOff: text = "Your saved game could not be read: this session will not be saved"; break;
  }
  // Without a UI manager or a toast screen the message is dropped silently.
  UIToast* toast = UIManager::Instance() ? UIManager::Instance()->GetUI<UIToast>() : nullptr;
  if (toast) toast->Toast(text, UIToast::kDefaultDuration);
}

// Names only the amounts above zero: (50, 0) gives "You've just received 50 gold", (50, 2) names
// both, and (0, 0) leaves the text empty, so no toast appears.
void UIInit::OnClaimRewardLuckyBox(int _gold, int _blueprint) {
  std::string text;
  if (_gold > 0 && _blueprint > 0) {
    text = "You've just received " + std::to_string(_gold) + " gold and " + std::to_string(_blueprint) + " blueprint";
  } else if (_gold > 0) {
    text = "You've just received " + std::to_string(_gold) + " gold";
  } else if (_blueprint > 0) {
    text = "You've just received " + std::to_string(_blueprint) + " blueprint";
  }
  if (text.empty()) return;
  UIToast* toast = UIManager::Instance() ? UIManager::Instance()->GetUI<UIToast>() : nullptr;
  if (toast) toast->Toast(text, 3);
}

}  // namespace Orvane
