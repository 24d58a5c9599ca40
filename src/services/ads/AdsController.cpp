#include "services/ads/AdsController.h"

#include "core/data/DataManager.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

// The remote-configuration record of the player, when the data manager exists.
const RemoteConfig* Remote() {
  DataManager* data = DataManager::Instance();
  return data ? &data->playerModel().remoteConfig : nullptr;
}

}  // namespace

// Nothing in the player record turns ads off.
bool AdsController::RemoveAds() const { return false; }

bool AdsController::DisabledAds() const {
  const RemoteConfig* remote = Remote();
  return remote && !remote->ShowInter;
}

bool AdsController::UseAdmobInter() const {
  const RemoteConfig* remote = Remote();
  return remote && remote->UseAdmobInter;
}

bool AdsController::UseAdmobBanner() const {
  const RemoteConfig* remote = Remote();
  return remote && remote->UseAdmobBanner;
}

float AdsController::DurationBetweenAds() const {
  const RemoteConfig* remote = Remote();
  return remote && remote->DurationBetweenAds > 0 ? remote->DurationBetweenAds : defaultDuration;
}

void AdsController::InitSplashInter() {
  Write("Admob first init");
  Write("Admob first init success");
  // Without an advertising service there are no splash ads to wait for.
  OnFirstAdsLoaded.Raise();
}

void AdsController::ShowInterSplash(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

void AdsController::ShowMrec(MrecName /*name*/) {}

void AdsController::HideMrec(MrecName /*name*/) {}

void AdsController::HideMrec() {}

void AdsController::InitGoogleAds() {
  Write("Admob init");
  Write("Admob init success");
}

bool AdsController::IsInterReady() const { return false; }

void AdsController::LoadAdmobInter(InterName name) {
  if (RemoveAds() || DisabledAds() || !UseAdmobInter()) return;
  Write(std::string("Admob ") + InterNameText(name) + " load: ");
}

void AdsController::RequestNativeAndroid() {}

void AdsController::RemoveNativeAndroid() {}

// No advertising service is linked in yet: the request is noted and no reward follows.
void AdsController::ShowReward(ADTYPE adType, std::function<void()> /*onSuccess*/) {
  currentAdType = adType;
  rewardPlacement = std::string(ADTYPEName(adType));
  Write("Admob reward requested: " + rewardPlacement);
}

void AdsController::Write(const std::string& line) const {
  if (logDebug) engine::Log::Info(logPrefix + line);
}

}  // namespace Orvane
