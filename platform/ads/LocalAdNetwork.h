#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "platform/TimedWorker.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace engine {
class Engine;
}

namespace platform {

// The advertising network on this machine: a service of the engine
// (Engine::Get<LocalAdNetwork>()) that loads ads by unit id, shows them through its presenter and
// answers on its own worker thread, as a remote network does. Answers follow the fill mode (and
// fail while the device is offline); the clock is the engine's real time. Every callback and event is raised on the worker thread.
class LocalAdNetwork {
 public:
  static constexpr double kFillSeconds = 0.5;
  static constexpr double kSlowFillSeconds = 20;
  static constexpr float kDeviceScale = 2.8125f;
  static constexpr int kNoFillCode = 3;
  static constexpr int kShowFailedCode = 1;
  // What every paid impression reports.
  static constexpr int64_t kImpressionMicros = 1500;

  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
  using InitCallback = std::function<void(const std::vector<AdapterStatus>& adapters)>;
  using AppStateHandler = std::function<void(AppState)>;

  explicit LocalAdNetwork(engine::Engine& engine);
  ~LocalAdNetwork();
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  static LocalAdNetwork& Current();

  void SetFillMode(AdFillMode mode);
  AdFillMode fillMode() const;
  void SetPresenter(std::unique_ptr<AdPresenter> presenter);
  AdPresenter& presenter() { return *presenter_; }
  // One ad unit id fills or not whatever the mode (a waterfall whose first ids have no ads).
  void SetUnitFills(const std::string& unitId, bool fills) { unitFills_[unitId] = fills; }
  // Every later show fails (a device that cannot show an ad at that moment).
  void SetShowsFail(bool fail) { showsFail_ = fail; }
  TimedWorker& worker() { return worker_; }
  const AdNetworkOptions& options() const { return options_; }

  void Initialize(const AdNetworkOptions& options, InitCallback onComplete);
  void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
  void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
  void LoadAppOpen(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdAnchor anchor);

  // Screen pixels per density-independent pixel, and the safe area's width in the latter.
  float DeviceScale() const { return deviceScale_; }
  void SetDeviceScale(float scale) { deviceScale_ = scale; }
  float DeviceSafeWidth() const;
  engine::Vec2 ScreenSizeInPixels() const;

  // Runs action on the main thread at the start of the next frame.
  void ExecuteInUpdate(std::function<void()> action);

  int SubscribeAppState(AppStateHandler handler);
  void UnsubscribeAppState(int id);
  // The app went to the background or came back; subscribers hear it on the worker thread.
  void ReportAppState(AppState state);

  // Used by the ads and banner views.
  void ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, const FullScreenContent& content,
                      std::function<void()> onRewardEarned);
  void LoadBanner(const std::shared_ptr<BannerView>& view);
  void PlaceBanner(const BannerView& view);
  void RemoveBanner(int bannerId);

 private:
  void LoadFullScreen(FullScreenKind kind, const std::string& unitId, LoadCallback onLoaded);
  // Loads fill unless the mode says no fill or the device is offline.
  bool Fills(const std::string& unitId) const;
  // When a load answers in the present fill mode; kNever when it never does.
  double AnswerDelay() const;
  void RaisePaid(const std::function<void(const AdValue&)>& onPaid) const;

  engine::Engine& engine_;
  std::unique_ptr<AdPresenter> presenter_;
  AdNetworkOptions options_;
  mutable std::mutex mutex_;
  AdFillMode fillMode_ = AdFillMode::Fill;
  std::map<int, AppStateHandler> appStateHandlers_;
  std::map<std::string, bool> unitFills_;
  int nextHandlerId_ = 1;
  int nextBannerId_ = 1;
  bool showsFail_ = false;
  float deviceScale_ = kDeviceScale;
  // Last, so that it stops (and lets go of its pending answers) before the rest goes.
  TimedWorker worker_;
};

}  // namespace platform
