#pragma once
#include <string>

#include "core/pool/PersistentSingleton.h"
#include "services/ads/InterName.h"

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

  bool IsInterReady() const;
  void LoadAdmobInter(InterName name);
  void RequestNativeAndroid();
  void RemoveNativeAndroid();

 private:
  void Write(const std::string& line) const;
};

}  // namespace Orvane
