/*
 * Connects ad and data events to the user interface for as long as this component lives. Start
 * subscribes and opens the loading screen, and OnDestroy undoes the subscriptions using the
 * sources and ids kept from Start. The handlers reach the screens through UIManager and do nothing
 * when there is none.
 */
#include "core/ui/UIInit.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/app/UILoading.h"
#include "core/data/DataManager.h"
#include "core/ui/GameplayUI.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

std::string UpperCase(std::string text) {
  // Taking unsigned char matters: toupper is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

void UIInit::Awake() { instance_ = this; }

void UIInit::Start() {
  // The handlers test this reference, so an event raised after the component is gone is ignored.
  engine::Ref<UIInit> self(this);
  if (AdsController* ads = AdsController::Instance()) {
    // Kept so that OnDestroy unsubscribes from the very object that issued the ids.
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
    diskFullId_ = data->DiskFullAction.Subscribe([self] {
      if (self) self->OnDiskFull();
    });
  }
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UILoading>();
}

void UIInit::OnDestroy() {
  if (AdsController* ads = ads_.Get()) {
    ads->OnRewardNotReady.Unsubscribe(rewardNotReadyId_);
    ads->OnAppOpenLoad.Unsubscribe(appOpenLoadId_);
  }
  if (DataManager* data = data_.Get()) {
    data->OnUnlockMode.Unsubscribe(unlockModeId_);
    data->DiskFullAction.Unsubscribe(diskFullId_);
  }
  // A newer UIInit may have taken the slot in its Awake; its entry must stay.
  if (Instance() == this) instance_.Reset();
}

void UIInit::OnRewardNotReady() {
  if (UIManager* ui = UIManager::Instance())
    ui->ShowNotification(UpperCase("Video not available. Please try again later"));
}

void UIInit::LoadingAds(bool active) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (!active) {
    ui->HidePopup<UILoading>();
    return;
  }
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec();
  GameplayUI* ride = ui->GetUI<GameplayUI>();
  if (ride && ride->isActiveAndEnabled()) ride->OnPauseOpenApp();
  // With hideAll false the other screens stay up and the current and last screens do not change.
  ui->ShowPopup<UILoading>(false);
}

void UIInit::OnClaimRewardLuckyBox(int _gold, int _blueprint) {
  std::string text;
  if (_gold > 0 && _blueprint > 0) {
    text = "You've just received " + std::to_string(_gold) + " gold and " + std::to_string(_blueprint) + " blueprint";
  } else if (_gold > 0) {
    text = "You've just received " + std::to_string(_gold) + " gold";
  } else if (_blueprint > 0) {
    text = "You've just received " + std::to_string(_blueprint) + " blueprint";
  }
  // Neither amount was positive, so there is nothing to announce.
  if (text.empty()) return;
  UIToast* toast = UIManager::Instance() ? UIManager::Instance()->GetUI<UIToast>() : nullptr;
  if (toast) toast->Toast(text, 3);
}

}  // namespace Orvane
