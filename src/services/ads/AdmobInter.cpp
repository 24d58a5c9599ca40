/*
 * Loads and shows one interstitial slot by one of two paths, chosen by UsesNativePath. The
 * waterfall path keeps its ad in interstitial and attaches handlers after each successful load;
 * the native path keeps nativeAd and tracks it with isReady. Both store the caller's completion in
 * OnInterComplete before showing and run it through Complete. Ad callbacks pass through OnMain
 * before they touch this state.
 */
#include "services/ads/AdmobInter.h"

#include <string>
#include <utility>

#include "platform/ads/FullScreenAd.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

// The native failure callback brings only strings, so its analytics event carries this fixed code.
constexpr int kNativeLoadFailCode = -100;

}  // namespace

bool AdmobInter::Gated() const { return owner().RemoveAds() || owner().DisabledAds() || !owner().UseAdmobInter(); }

bool AdmobInter::UsesNativePath() const { return useNative && owner().UseNativeAndroid(); }

// The native path trusts the flag its callbacks set, while the waterfall path asks the loaded ad
// itself.
bool AdmobInter::Ready() const {
  if (UsesNativePath()) return isReady;
  return interstitial && interstitial->CanShow();
}

bool AdmobInter::LoadAdmobInter(bool reset) { return LoadWaterfall(reset); }

void AdmobInter::SendRequest(const std::string& id, platform::LocalAdNetwork::LoadCallback onLoaded) {
  Log("Admob " + Inter_name() + " load: " + id);
  FirebaseLogger::InterCall(Inter_name(), "");
  // Only the id sent is trimmed; the log line shows it as configured.
  network().LoadInterstitial(AdsController::Trim(id), {}, std::move(onLoaded));
}

void AdmobInter::OnLoadSucceeded() {
  // Whole seconds since the load began, cut rather than rounded: 2.9 s is logged as 2.
  Log("Admob " + Inter_name() + " load success: " + std::to_string(static_cast<int>(Now() - timeLoad)));
  FirebaseLogger::InterReady(Inter_name(), "");
  owner().LoadInterSuccess(interName);
  AttachShowHandlers();
}

void AdmobInter::OnIdFailed(int code, const std::string& message) {
  Log("Admob " + Inter_name() + " load fail: " + message);
  FirebaseLogger::InterCallFail(Inter_name(), code, "");
}

void AdmobInter::OnWaterfallFailed() { owner().LoadInterFail(interName); }

// Needs interstitial to hold the newly loaded ad, as it is dereferenced unchecked. The handlers
// belong to that ad object, so every new ad needs them attached again.
void AdmobInter::AttachShowHandlers() {
  platform::FullScreenAd& ad = *interstitial;
  ad.onOpened = [this] {
    OnMain([this] {
      Log("Admob " + Inter_name() + " open");
      owner().Freeze();
    });
  };
  ad.onClosed = [this] {
    OnMain([this] {
      Log("Admob " + Inter_name() + " close");
      // The event reads currentPlacement, so it is sent before the completion, which may start
      // another show and overwrite it.
      SendShowEvent(&FirebaseLogger::InterShowSuccess);
      Complete();
      owner().OpenGameSound();
      ReloadAfterShow();
    });
  };
  ad.onFailedToShow = [this](const platform::AdError& error) {
    OnMain([this, error] {
      Log("Admob " + Inter_name() + " show fail, error: " + error.message);
      FirebaseLogger::InterShowFail(Inter_name(), currentPlacement, owner().CurrentLevel(), owner().CurrentMode(),
                                    error.code);
      // A failed show also runs the completion, so the caller's flow goes on without the ad.
      Complete();
      owner().OpenGameSound();
      ReloadAfterShow();
    });
  };
  ad.onClicked = [this] { OnMain([this] { owner().hideApp = true; }); };
  ForwardPaid(ad);
}

// The callback is moved out and the member cleared before the call, because a moved-from
// std::function has no specified content and the callback may store a new completion by showing
// again. A second call finds nothing to run.
void AdmobInter::Complete() {
  if (auto complete = std::move(OnInterComplete)) {
    OnInterComplete = nullptr;
    complete();
  }
}

void AdmobInter::SendShowEvent(void (*send)(const std::string&, const std::string&, int, int)) const {
  send(Inter_name(), currentPlacement, owner().CurrentLevel(), owner().CurrentMode());
}

// Starts again from the first id, as true resets the retry index.
void AdmobInter::ReloadAfterShow() {
  if (preload) LoadAdmobInter(true);
}

// When the slot is gated or has no ad ready, onSuccess runs at once, so callers must not read it
// as proof that an ad was seen. A gated show sends no analytics event.
void AdmobInter::ShowAdmobInter(std::function<void()> onSuccess, const std::string& place) {
  if (Gated()) {
    if (onSuccess) onSuccess();
    return;
  }
  currentPlacement = place.empty() ? Inter_name() : place;
  SendShowEvent(&FirebaseLogger::InterShow);
  if (UsesNativePath()) {
    if (!isReady || !nativeAd) {
      SendShowEvent(&FirebaseLogger::InterShowNotReady);
      if (onSuccess) onSuccess();
      if (preload) LoadAndroidInter();
      return;
    }
    // Stored before the show call, so that a close or failure callback finds it.
    OnInterComplete = std::move(onSuccess);
    nativeAd->NativeAdFullScreenObject->showNativeAds();
    return;
  }
  if (!Ready()) {
    Log("Don't have interstitial, use admob - don't use reward");
    SendShowEvent(&FirebaseLogger::InterShowNotReady);
    if (onSuccess) onSuccess();
    if (preload) LoadAdmobInter(true);
    return;
  }
  // Freezes right away, as the one in onOpened waits for the main thread's next update.
  owner().Freeze();
  OnInterComplete = std::move(onSuccess);
  interstitial->Show(Inter_name(), currentPlacement);
}

bool AdmobInter::LoadAndroidInter() {
  platform::NativeAdsManager* library = owner().NativeManager();
  // Use2IdAndroid also checks the list, so use2Id with a single id needs just 1 and falls back to
  // the one-id load. An empty list fails in either case.
  const size_t needed = Use2IdAndroid() ? 2 : 1;
  if (!library || inter_android.size() < needed) {
    // Reported as a failed load, so that nothing waits for an answer that cannot come.
    Log("Admob " + Inter_name() + " has no native ad to load");
    isReady = false;
    owner().LoadInterFail(interName);
    return true;
  }
  // The Inter_Open slot has its own set of countdown and close-button times.
  const bool interOpen = interName == InterName::Inter_Open;
  const int secondsLeft = interOpen ? owner().TimeLeftNativeAdsInterOpen() : owner().TimeLeftNativeAds();
  const int visibleAfter = interOpen ? owner().TimeVisibleCloseInterOpen() : owner().TimeVisibleClose();
  const int enabledAfter = interOpen ? owner().TimeEnableCloseInterOpen() : owner().TimeEnableClose();
  // The proxies are created first because the library takes them when it builds the ad object.
  NativeAdFullScreen ad{nullptr, std::make_shared<AdCloseProxy>(), std::make_shared<AdCallbackProxy>()};
  if (Use2IdAndroid()) {
    ad.NativeAdFullScreenObject =
        library->CreateNativeAdFullScreen(AdsController::Trim(inter_android[0]), AdsController::Trim(inter_android[1]), ad.NativeAdAdCallback,
                                          ad.CloseProxy, secondsLeft, visibleAfter, enabledAfter);
  } else {
    ad.NativeAdFullScreenObject = library->CreateNativeAdFullScreen(
        AdsController::Trim(inter_android[0]), ad.NativeAdAdCallback, ad.CloseProxy, secondsLeft, visibleAfter, enabledAfter);
  }
  // Handlers are set before the load starts, so no answer is missed. The copy kept in nativeAd
  // shares the same proxies through their shared pointers.
  SubscribeNative(ad);
  nativeAd = ad;
  StartNativeLoad();
  return true;
}

// Needs nativeAd to be set. It is also called after a close, to load the same object again with
// its handlers still attached.
void AdmobInter::StartNativeLoad() {
  isLoading = true;
  if (Use2IdAndroid()) {
    nativeAd->NativeAdFullScreenObject->loadTwoNativeAds(owner().UseFANNetwork());
  } else {
    nativeAd->NativeAdFullScreenObject->loadNativeAds(owner().UseFANNetwork());
  }
}

// Load answers settle isLoading and isReady and tell the controller the outcome; a failed display
// or a close ends the show through Complete.
void AdmobInter::SubscribeNative(NativeAdFullScreen& ad) {
  AdCallbackProxy& callback = *ad.NativeAdAdCallback;
  callback.OnAdLoadedEvent = [this](const std::string& unit) {
    OnMain([this, unit] {
      isLoading = false;
      isReady = true;
      owner().LoadInterSuccess(interName);
      Log("OnAdLoadedEvent");
      FirebaseLogger::InterReady(Inter_name(), unit);
    });
  };
  callback.OnAdFailedToLoadEvent = [this](const std::string&, const std::string& message) {
    OnMain([this, message] {
      isLoading = false;
      isReady = false;
      owner().LoadInterFail(interName);
      Log("OnAdFailedToLoadEvent: " + message);
      FirebaseLogger::InterCallFail(Inter_name(), kNativeLoadFailCode, "");
    });
  };
  callback.OnAdDisplayFailedEvent = [this](const std::string&, const std::string& message) {
    OnMain([this, message] {
      isReady = false;
      Log("OnAdDisplayFailedEvent: " + message);
      Complete();
    });
  };
  callback.OnAdClickedEvent = [this](const std::string&) {
    OnMain([this] {
      owner().hideApp = true;
      Log("OnAdsClicked");
    });
  };
  callback.OnAdDisplayedEvent = [this](const std::string&) { OnMain([this] { Log("OnAdImpressionEvent"); }); };
  callback.OnAdOpenedEvent = [this](const std::string&) { OnMain([this] { Log("OnAdOpenedEvent"); }); };
  callback.OnAdSwipeGestureClickedEvent = [this](const std::string&) {
    OnMain([this] { Log("OnAdSwipeGestureClickedEvent!"); });
  };
  callback.OnPaidAdImpressionEvent = [this](const NativeAdsInfo& info) {
    OnMain([this, info] {
      Log("OnPaidAdImpressionEvent: adUnit:" + info.adUnit + " | mediationAdapterName:" + info.mediationAdapterName +
          " | adValue:" + std::to_string(info.adValue));
      FirebaseLogger::OnImpressAdsAndroidNative(info.adValue, info.currencyCode);
    });
  };
  ad.CloseProxy->OnAdClosedEvent = [this] {
    OnMain([this] {
      Log("OnAdClosedEvent");
      // Cleared before the completion runs, so a show requested from inside it does not reuse the
      // spent ad.
      isReady = false;
      Complete();
      if (preload && nativeAd) StartNativeLoad();
      SendShowEvent(&FirebaseLogger::InterShowSuccess);
    });
  };
}

}  // namespace Orvane
