/*
 * Plays the part of a native-ad library: requests become tasks on a timed worker, which reports
 * back through listeners or a message receiver. Banners answer with named messages to the receiver
 * set by initializeSdk, while full-screen ads answer through the two listeners given at creation.
 * The library settings decide whether loads fill and whether the manager and activity can be
 * obtained at all. Full-screen objects keep a reference to the library and use its worker, so they
 * must not be used after it is gone.
 */
#include "platform/native/LocalNativeAds.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace platform {

namespace {

constexpr const char* kCurrency = "USD";
constexpr const char* kAdapter = "LocalNativeMediation";

// A full-screen native ad: loads on the library's worker, shows for its seconds left, then closes.
class LocalNativeFullScreen : public NativeAdFullScreenObject {
 public:
  LocalNativeFullScreen(LocalNativeAds& library, std::string id, std::shared_ptr<AdCallbackListener> callback,
                        std::shared_ptr<AdCloseListener> close, int secondsLeft)
      : library_(library),
        id_(std::move(id)),
        callback_(std::move(callback)),
        close_(std::move(close)),
        secondsLeft_(secondsLeft) {}

  // The flag is ignored, and both load calls make one request with one answer.
  void loadNativeAds(bool) override { Load(); }
  void loadTwoNativeAds(bool) override { Load(); }

  void showNativeAds() override {
    // The tasks hold their own copies of the listeners and id, not this object, so the ad may be
    // released before they run.
    auto callback = callback_;
    auto close = close_;
    const std::string id = id_;
    library_.worker().After(0, [callback, id] {
      callback->onAdDisplayed(id);
      callback->onAdOpened(id);
      callback->onPaidAdImpression(id, LocalNativeAds::kImpressionMicros, kCurrency, 1, kAdapter);
    });
    // The close is timed from the call to showNativeAds, not from the display callback: with
    // secondsLeft 5 it is due five seconds after the call. Nothing checks that a load came first.
    library_.worker().After(secondsLeft_, [close] { close->onAdClosed(); });
  }

 private:
  void Load() {
    auto callback = callback_;
    const std::string id = id_;
    // Read at request time, so a later SetFills affects only later loads.
    const bool fills = library_.fills();
    library_.worker().After(LocalNativeAds::kAnswerSeconds, [callback, id, fills] {
      if (fills) {
        callback->onAdLoaded(id);
      } else {
        callback->onAdFailedToLoad(id, "No fill.");
      }
    });
  }

  LocalNativeAds& library_;
  std::string id_;
  std::shared_ptr<AdCallbackListener> callback_;
  std::shared_ptr<AdCloseListener> close_;
  int secondsLeft_;
};

}  // namespace

// The handle has no control block: it tests as non-null but keeps nothing alive, so it must not be
// used after the engine is destroyed.
std::shared_ptr<NativeAdsManager> NativeAdsManager::getInstance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine) return nullptr;
  LocalNativeAds& library = engine->Get<LocalNativeAds>();
  if (!library.libraryAvailable()) return nullptr;
  // The engine owns the library; the handle only points at it.
  return std::shared_ptr<NativeAdsManager>(std::shared_ptr<void>(), &library);
}

Activity* NativeAdsManager::currentActivity() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine) return nullptr;
  // One object serves all callers, so the pointer stays valid and equal between calls; only the
  // availability setting decides whether it is handed out.
  static Activity activity;
  return engine->Get<LocalNativeAds>().activityAvailable() ? &activity : nullptr;
}

LocalNativeAds::LocalNativeAds(engine::Engine& engine) { worker_.FollowFrames(engine); }

LocalNativeAds::~LocalNativeAds() = default;

void LocalNativeAds::SetAvailable(bool library, bool activity) {
  library_ = library;
  activity_ = activity;
}

void LocalNativeAds::initializeSdk(Activity*, NativeMessageReceiver receiver) {
  // The receiver is set by the caller's thread and read by worker tasks, hence the lock.
  std::lock_guard lock(mutex_);
  receiver_ = std::move(receiver);
}

void LocalNativeAds::Send(const std::string& method, const std::string& argument) {
  worker_.After(0, [this, method, argument] {
    // The receiver is copied under the lock and called outside it, so it may call initializeSdk
    // itself without locking the mutex twice. It is looked up on delivery, so a message sent
    // before initializeSdk can still arrive if a receiver is set by then.
    NativeMessageReceiver receiver;
    {
      std::lock_guard lock(mutex_);
      receiver = receiver_;
    }
    if (receiver) receiver(method, argument);
  });
}

void LocalNativeAds::LoadNativeBanner(const std::string& adUnitId) {
  // The fill setting is fixed at the request, but the receiver is the one in place when the answer
  // is due.
  const bool fills = fills_;
  worker_.After(kAnswerSeconds, [this, adUnitId, fills] {
    NativeMessageReceiver receiver;
    {
      std::lock_guard lock(mutex_);
      receiver = receiver_;
    }
    if (!receiver) return;
    if (!fills) {
      receiver("OnAndroidFailedToLoad", nlohmann::json{{"adUnit", adUnitId}, {"message", "No fill."}}.dump());
      return;
    }
    // A filled banner counts as shown at once: loaded, impression and paid value follow in this
    // order from one task. A failed load sends one message only.
    receiver("OnAndroidNativeAdLoaded", adUnitId);
    receiver("OnAndroidNativeAdImpression", adUnitId);
    receiver("OnImpressAds",
             nlohmann::json{{"adUnit", adUnitId}, {"adValue", kImpressionMicros}, {"currencyCode", kCurrency}}.dump());
  });
}

// The two close-button timings are accepted but unused; only secondsLeft affects when the ad
// closes.
std::shared_ptr<NativeAdFullScreenObject> LocalNativeAds::CreateNativeAdFullScreen(
    const std::string& id, std::shared_ptr<AdCallbackListener> callback, std::shared_ptr<AdCloseListener> close,
    int secondsLeft, int, int) {
  return std::make_shared<LocalNativeFullScreen>(*this, id, std::move(callback), std::move(close), secondsLeft);
}

std::shared_ptr<NativeAdFullScreenObject> LocalNativeAds::CreateNativeAdFullScreen(
    const std::string& id, const std::string&, std::shared_ptr<AdCallbackListener> callback,
    std::shared_ptr<AdCloseListener> close, int secondsLeft, int closeVisibleAfter, int closeEnabledAfter) {
  // The second id is dropped, so the callbacks of such an ad report the first id only.
  return CreateNativeAdFullScreen(id, std::move(callback), std::move(close), secondsLeft, closeVisibleAfter,
                                  closeEnabledAfter);
}

}  // namespace platform
