#include "services/ads/AdsController.h"

#include "engine/core/Log.h"

namespace Orvane {

bool AdsController::RemoveAds() const { return false; }

bool AdsController::DisabledAds() const { return false; }

bool AdsController::UseAdmobInter() const { return false; }

bool AdsController::UseAdmobBanner() const { return false; }

float AdsController::DurationBetweenAds() const { return defaultDuration; }

void AdsController::InitSplashInter() {
  Write("Admob first init");
  Write("Admob first init success");
}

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

void AdsController::Write(const std::string& line) const {
  if (logDebug) engine::Log::Info(logPrefix + line);
}

}  // namespace Orvane
