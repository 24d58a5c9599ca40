/*
 * Leads a click to a rewarded ad and passes the earned reward on to the button's own handler. A
 * click shows an ad at once when one is ready or the unit preloads by itself; otherwise it starts
 * a load and locks the button until the loaded or failed event arrives. Subscriptions last from
 * enable to disable, and the reward itself comes back through the controller's completion event.
 */
#include "services/ads/ButtonReward.h"

#include "engine/core/GameObject.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

void ButtonReward::Awake() {
  if (!_button) _button = GetComponent<engine::Button>();
}

void ButtonReward::OnEnable() {
  rewardLoading = false;
  if (Loading) Loading->SetActive(false);
  if (Content) Content->SetActive(true);
  engine::Ref<ButtonReward> self(this);
  if (AdsController* ads = AdsController::Instance()) {
    // Kept so that OnDisable unsubscribes from this same controller.
    ads_ = ads;
    completeId_ = ads->OnRewardComplete.Subscribe([self](ADTYPE type) {
      if (self) self->OnRewardAds(type);
    });
    // Load outcomes matter only to a button that starts loads itself.
    if (!ads->PreloadRewardDefault()) {
      loadedId_ = ads->OnRewardLoaded.Subscribe([self] {
        if (self) self->OnRewardLoaded();
      });
      loadFailId_ = ads->OnRewardLoadFail.Subscribe([self] {
        if (self) self->OnRewardLoadFail();
      });
    }
  }
  if (_button) {
    clickId_ = _button->onClick.Subscribe([self] {
      if (self) self->ShowReward();
    });
  }
}

void ButtonReward::OnDisable() {
  if (AdsController* ads = ads_.Get()) {
    ads->OnRewardComplete.Unsubscribe(completeId_);
    ads->OnRewardLoaded.Unsubscribe(loadedId_);
    ads->OnRewardLoadFail.Unsubscribe(loadFailId_);
  }
  ads_.Reset();
  if (_button) _button->onClick.Unsubscribe(clickId_);
}

void ButtonReward::ShowReward() {
  if (rewardLoading) return;
  FirebaseLogger::ClickButton(gameObject()->name(), 0);
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  // With a ready ad it shows; with a unit that reloads by itself the request says "not available"
  // and starts that reload.
  if (ads->IsRewardReady() || ads->PreloadRewardDefault()) {
    ads->ShowReward(adType);
    return;
  }
  // The wait begins before the load, because the outcome handlers ignore events while
  // rewardLoading is false.
  SetWaiting(true);
  // False means no outcome will follow, so the button is released here.
  if (!ads->LoadAdmobReward(RewardName::Reward_Default)) {
    SetWaiting(false);
    ads->ShowReward(adType);
  }
}

void ButtonReward::OnRewardLoaded() {
  AdsController* ads = AdsController::Instance();
  if (!ads || ads->PreloadRewardDefault() || !rewardLoading) return;
  SetWaiting(false);
  ads->ShowReward(adType);
}

void ButtonReward::OnRewardLoadFail() {
  AdsController* ads = AdsController::Instance();
  if (!ads || !rewardLoading) return;
  SetWaiting(false);
  ads->ShowReward(adType);
}

void ButtonReward::OnRewardAds(ADTYPE type) {
  // The completion event carries the reason of the ad, and buttons with another reason must not
  // pay out.
  if (type == adType && OnRewardSuccess) OnRewardSuccess();
}

void ButtonReward::SetWaiting(bool waiting) {
  rewardLoading = waiting;
  if (_button) _button->interactable = !waiting;
}

}  // namespace Orvane
