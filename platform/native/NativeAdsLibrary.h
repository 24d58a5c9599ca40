#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The host activity the native-ad library draws in.
struct Activity {};

// Called by the library (on its own thread) about one full-screen native ad.
class AdCallbackListener {
 public:
  virtual ~AdCallbackListener() = default;
  virtual void onAdLoaded(const std::string& adUnit) = 0;
  virtual void onPaidAdImpression(const std::string& adUnit, int64_t value, const std::string& currencyCode,
                                  int precisionType, const std::string& mediationAdapterName) = 0;
  virtual void onAdFailedToLoad(const std::string& adUnit, const std::string& error) = 0;
  virtual void onAdClicked(const std::string& adUnit) = 0;
  virtual void onAdDisplayed(const std::string& adUnit) = 0;
  virtual void onAdDisplayedFailed(const std::string& adUnit, const std::string& error) = 0;
  virtual void onAdOpened(const std::string& adUnit) = 0;
  virtual void onAdSwipeGestureClicked(const std::string& adUnit) = 0;
};

class AdCloseListener {
 public:
  virtual ~AdCloseListener() = default;
  virtual void onAdClosed() = 0;
};

// One full-screen native ad of the library.
class NativeAdFullScreenObject {
 public:
  virtual ~NativeAdFullScreenObject() = default;
  virtual void loadNativeAds(bool useFanNetwork) = 0;
  virtual void loadTwoNativeAds(bool useFanNetwork) = 0;
  virtual void showNativeAds() = 0;
};

// The library's messages to the game: a method name and one text argument (a unit id or JSON).
using NativeMessageReceiver = std::function<void(const std::string& method, const std::string& argument)>;

// The native-ad library's manager.
class NativeAdsManager {
 public:
  virtual ~NativeAdsManager() = default;

  // The manager, or null when the library is missing.
  static std::shared_ptr<NativeAdsManager> getInstance();
  // The host activity, or null when there is none.
  static Activity* currentActivity();

  virtual void initializeSdk(Activity* activity, NativeMessageReceiver receiver) = 0;
  virtual void LoadNativeBanner(const std::string& adUnitId) = 0;
  virtual void HideNativeBanner() = 0;
  virtual std::shared_ptr<NativeAdFullScreenObject> CreateNativeAdFullScreen(
      const std::string& id, std::shared_ptr<AdCallbackListener> callback, std::shared_ptr<AdCloseListener> close,
      int secondsLeft, int closeVisibleAfter, int closeEnabledAfter) = 0;
  virtual std::shared_ptr<NativeAdFullScreenObject> CreateNativeAdFullScreen(
      const std::string& id, const std::string& secondId, std::shared_ptr<AdCallbackListener> callback,
      std::shared_ptr<AdCloseListener> close, int secondsLeft, int closeVisibleAfter, int closeEnabledAfter) = 0;
};

}  // namespace platform
