#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "platform/TimedWorker.h"
#include "platform/native/NativeAdsLibrary.h"

namespace engine {
class Engine;
}

namespace platform {

// The native-ad library on this machine, a service of the engine (Engine::Get<LocalNativeAds>())
// that NativeAdsManager::getInstance answers with. It answers on its own worker thread: loads fill
// (or fail) half a second after the request, a shown full-screen ad closes after its seconds left.
class LocalNativeAds : public NativeAdsManager {
 public:
  static constexpr double kAnswerSeconds = 0.5;
  static constexpr int64_t kImpressionMicros = 1200;

  explicit LocalNativeAds(engine::Engine& engine);
  ~LocalNativeAds() override;

  // Whether the library and the activity exist on this machine.
  void SetAvailable(bool library, bool activity);
  bool libraryAvailable() const { return library_; }
  bool activityAvailable() const { return activity_; }
  void SetFills(bool fills) { fills_ = fills; }
  TimedWorker& worker() { return worker_; }

  void initializeSdk(Activity* activity, NativeMessageReceiver receiver) override;
  void LoadNativeBanner(const std::string& adUnitId) override;
  void HideNativeBanner() override {}
  std::shared_ptr<NativeAdFullScreenObject> CreateNativeAdFullScreen(const std::string& id,
                                                                     std::shared_ptr<AdCallbackListener> callback,
                                                                     std::shared_ptr<AdCloseListener> close,
                                                                     int secondsLeft, int closeVisibleAfter,
                                                                     int closeEnabledAfter) override;
  std::shared_ptr<NativeAdFullScreenObject> CreateNativeAdFullScreen(
      const std::string& id, const std::string& secondId, std::shared_ptr<AdCallbackListener> callback,
      std::shared_ptr<AdCloseListener> close, int secondsLeft, int closeVisibleAfter, int closeEnabledAfter) override;

  // Sends a message to the game as the library does (tests use it for messages of their own).
  void Send(const std::string& method, const std::string& argument);
  bool fills() const { return fills_; }

 private:
  std::mutex mutex_;
  NativeMessageReceiver receiver_;
  bool library_ = true;
  bool activity_ = true;
  bool fills_ = true;
  Activity activityObject_;
  TimedWorker worker_;
};

}  // namespace platform
