#pragma once
#include <functional>
#include <string>

#include "core/pool/PersistentSingleton.h"
#include "engine/core/Event.h"
#include "services/ads/ADTYPE.h"
#include "services/ads/InterName.h"
#include "services/ads/MrecName.h"

namespace Orvane {

// The ad layer's single entry point: starts the advertising service and loads the ads.
class AdsController : public PersistentSingleton<AdsController> {
 public:
  std::string logPrefix = "[AdsController] ";
  float defaultDuration = 30;
  bool useSmallBanner = false;
  bool collapseBanner = false;
  bool logDebug = false;

  // Set once the game proper runs.
  bool gameLoaded = false;
  // A return-to-app interstitial is pending (the come-back loading screen shows).
  bool loadOpenAd = false;

  // The splash ads have settled.
  engine::Event<> OnFirstAdsLoaded;
  // A rewarded ad was asked for while none was ready.
  engine::Event<> OnRewardNotReady;
  // true: the player came back to the app and a come-back interstitial follows.
  engine::Event<bool> OnAppOpenLoad;

  bool RemoveAds() const;
  bool DisabledAds() const;
  bool UseAdmobInter() const;
  bool UseAdmobBanner() const;
  // Seconds between two interstitials.
  float DurationBetweenAds() const;

  // First start of the advertising service, with the splash ads.
  void InitSplashInter();
  // Start of the advertising service when the network came back after an offline start.
  void InitGoogleAds();

  // Shows the splash interstitial when there is one, else runs onComplete at once.
  void ShowInterSplash(std::function<void()> onComplete);
  void ShowMrec(MrecName name);
  void HideMrec(MrecName name);
  void HideMrec();

  bool IsInterReady() const;
  void LoadAdmobInter(InterName name);
  void RequestNativeAndroid();
  void RemoveNativeAndroid();

  // Shows a rewarded ad for a reason; onSuccess runs only when the reward is earned, and then
  // OnRewardComplete is raised with the reason.
  void ShowReward(ADTYPE adType, std::function<void()> onSuccess = {});
  engine::Event<ADTYPE> OnRewardComplete;
  // The reason and placement of the last rewarded request.
  ADTYPE currentAdType = ADTYPE::NONE;
  std::string rewardPlacement;

 private:
  void Write(const std::string& line) const;
};

}  // namespace Orvane
