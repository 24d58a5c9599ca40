/*
 * Fills in the load hooks of one rewarded slot and shows the ad that results. Network callbacks
 * pass through OnMain before they touch the controller. The owner supplies the gates, the events
 * and the freeze, and a show that closes or fails ends in AfterShow, which lifts that freeze and
 * may start the next load.
 */
#include "services/ads/AdmobReward.h"

#include <utility>

#include "platform/ads/FullScreenAd.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

bool AdmobReward::Ready() const { return rewardedAd && rewardedAd->CanShow(); }

bool AdmobReward::Gated() const { return owner().DisabledAds() || !owner().UseAdmobReward(); }

bool AdmobReward::LoadAdmobReward(bool reset) { return LoadWaterfall(reset); }

void AdmobReward::SendRequest(const std::string& id, platform::LocalAdNetwork::LoadCallback onLoaded) {
  Log("Admob " + Reward_name() + " load");
  FirebaseLogger::RewardCall(Reward_name(), "");
  network().LoadRewarded(AdsController::Trim(id), {}, std::move(onLoaded));
}

// Only the default slot raises the controller's event; other slots just log. The handlers go on
// here because every load brings a new ad object.
void AdmobReward::OnLoadSucceeded() {
  Log("Admob " + Reward_name() + " load success");
  if (IsDefault()) owner().OnRewardLoaded.Raise();
  FirebaseLogger::RewardReady(Reward_name(), "");
  AttachShowHandlers();
}

void AdmobReward::OnIdFailed(int code, const std::string& message) {
  Log("Admob " + Reward_name() + " load fail, message: " + message);
  FirebaseLogger::RewardCallFail(Reward_name(), code, "");
}

void AdmobReward::OnWaterfallFailed() {
  if (IsDefault()) owner().OnRewardLoadFail.Raise();
}

void AdmobReward::AttachShowHandlers() {
  platform::FullScreenAd& ad = *rewardedAd;
  ad.onOpened = [this] {
    OnMain([this] {
      FirebaseLogger::RewardShowSuccess(Reward_name(), currentPlacement, owner().CurrentLevel(),
                                        owner().CurrentMode());
      Log("Admob " + Reward_name() + " open: " + currentPlacement);
      owner().Freeze();
    });
  };
  ad.onClosed = [this] {
    OnMain([this] {
      Log("Admob " + Reward_name() + " close: " + currentPlacement);
      AfterShow();
    });
  };
  ad.onFailedToShow = [this](const platform::AdError& error) {
    OnMain([this, error] {
      Log("Admob reward show fail, message: " + error.message);
      FirebaseLogger::RewardShowFail(Reward_name(), currentPlacement, owner().CurrentLevel(), owner().CurrentMode(),
                                     error.code);
      AfterShow();
    });
  };
  ForwardPaid(ad);
}

// Both ends of a show, closed and failed, must come here, or the game would stay muted with its
// time scale at 0.
void AdmobReward::AfterShow() {
  owner().OpenGameSound();
  if (preload) LoadAdmobReward(true);
}

void AdmobReward::ShowAdmobReward(std::function<void()> onSuccess, const std::string& place) {
  // Leaves without running onSuccess, since nothing was earned; the not-ready path below does the
  // same.
  if (Gated()) return;
  // Stored in the slot because the open, close and failure handlers report it later.
  currentPlacement = place.empty() ? Reward_name() : place;
  FirebaseLogger::RewardShow(Reward_name(), currentPlacement, owner().CurrentLevel(), owner().CurrentMode());
  if (!Ready()) {
    FirebaseLogger::RewardShowNotReady(Reward_name(), currentPlacement, owner().CurrentLevel(),
                                       owner().CurrentMode());
    if (IsDefault()) owner().OnRewardNotReady.Raise();
    if (preload) LoadAdmobReward(true);
    return;
  }
  owner().Freeze();
  rewardedAd->Show(Reward_name(), currentPlacement, [this, onSuccess = std::move(onSuccess)] {
    // The inner lambda copies onSuccess and runs it before the event, so the caller's reward is
    // granted before listeners hear of it.
    OnMain([this, onSuccess] {
      if (onSuccess) onSuccess();
      if (IsDefault()) owner().OnRewardComplete.Raise(owner().currentAdType);
    });
  });
}

}  // namespace Orvane
