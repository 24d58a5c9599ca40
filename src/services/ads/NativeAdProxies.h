/*
 * Adapts the native-ad library's listener interfaces to assignable functions, so that callers need
 * no listener class of their own. The library calls a virtual method on a proxy, which forwards
 * the arguments to the matching handler or does nothing when that is unset. One record then holds
 * an ad together with the two listeners that serve it.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/native/NativeAdsLibrary.h"

namespace Orvane {

// What the native-ad library says about one paid impression.
struct NativeAdsInfo {
  std::string adUnit;
  int64_t adValue = 0;  // micro-units of the currency
  std::string currencyCode;
  int precisionType = 0;
  std::string mediationAdapterName;
};

// Turns the library's callbacks into optional handlers, run on the library's thread.
class AdCallbackProxy : public platform::AdCallbackListener {
 public:
  // No lock guards these handlers, so they should be set before the library can call the proxy.
  // Work on game state has to be passed to the main thread by the handler.
  std::function<void(const std::string&)> OnAdLoadedEvent;
  std::function<void(const NativeAdsInfo&)> OnPaidAdImpressionEvent;
  std::function<void(const std::string&, const std::string&)> OnAdFailedToLoadEvent;
  std::function<void(const std::string&)> OnAdClickedEvent;
  std::function<void(const std::string&)> OnAdDisplayedEvent;
  std::function<void(const std::string&, const std::string&)> OnAdDisplayFailedEvent;
  std::function<void(const std::string&)> OnAdOpenedEvent;
  std::function<void(const std::string&)> OnAdSwipeGestureClickedEvent;

  void onAdLoaded(const std::string& adUnit) override { Run(OnAdLoadedEvent, adUnit); }
  void onPaidAdImpression(const std::string& adUnit, int64_t value, const std::string& currencyCode,
                          int precisionType, const std::string& mediationAdapterName) override {
    // The separate arguments are packed into a temporary that lives only for this call; a handler
    // must copy what it keeps.
    Run(OnPaidAdImpressionEvent, NativeAdsInfo{adUnit, value, currencyCode, precisionType, mediationAdapterName});
  }
  void onAdFailedToLoad(const std::string& adUnit, const std::string& error) override {
    Run(OnAdFailedToLoadEvent, adUnit, error);
  }
  void onAdClicked(const std::string& adUnit) override { Run(OnAdClickedEvent, adUnit); }
  void onAdDisplayed(const std::string& adUnit) override { Run(OnAdDisplayedEvent, adUnit); }
  void onAdDisplayedFailed(const std::string& adUnit, const std::string& error) override {
    Run(OnAdDisplayFailedEvent, adUnit, error);
  }
  void onAdOpened(const std::string& adUnit) override { Run(OnAdOpenedEvent, adUnit); }
  void onAdSwipeGestureClicked(const std::string& adUnit) override { Run(OnAdSwipeGestureClickedEvent, adUnit); }

 private:
  template <class Handler, class... Args>
  static void Run(const Handler& handler, const Args&... args) {
    // Calling an empty std::function throws, so an unset handler is skipped.
    if (handler) handler(args...);
  }
};

// Closing arrives through a listener interface of its own, without an ad unit, so the handler must
// already know which ad it belongs to.
class AdCloseProxy : public platform::AdCloseListener {
 public:
  std::function<void()> OnAdClosedEvent;

  void onAdClosed() override {
    if (OnAdClosedEvent) OnAdClosedEvent();
  }
};

// One full-screen native ad of the library, with the listeners it calls.
struct NativeAdFullScreen {
  std::shared_ptr<platform::NativeAdFullScreenObject> NativeAdFullScreenObject;
  // The record shares ownership of both listeners, keeping them alive at least as long as it holds
  // them.
  std::shared_ptr<Orvane::AdCloseProxy> CloseProxy;
  std::shared_ptr<AdCallbackProxy> NativeAdAdCallback;
};

}  // namespace Orvane
