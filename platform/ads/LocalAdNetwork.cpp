/*
 * Plays an ad network on this machine: a load's outcome is decided when it is requested, and the
 * answer waits on the worker for a delay set by the fill mode. A loaded full-screen ad comes back
 * through ShowFullScreen, where the presenter draws it and reports its end, and that report is
 * queued on the worker again so that the closing events stay on that thread. Banner answers go the
 * other way for one step: the view's refresh is handed from the worker to the main thread.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <cmath>

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "platform/ads/PlaceholderAdPresenter.h"

namespace platform {

// The first presenter closes its ads itself, so a full-screen ad ends without a click until
// SetPresenter puts another in place.
LocalAdNetwork::LocalAdNetwork(engine::Engine& engine)
    : engine_(engine), presenter_(std::make_unique<PlaceholderAdPresenter>(true)) {
  worker_.FollowFrames(engine);
}

LocalAdNetwork::~LocalAdNetwork() = default;

LocalAdNetwork& LocalAdNetwork::Current() { return engine::Engine::Current().Get<LocalAdNetwork>(); }

void LocalAdNetwork::SetFillMode(AdFillMode mode) { fillMode_ = mode; }

AdFillMode LocalAdNetwork::fillMode() const { return fillMode_; }

void LocalAdNetwork::SetPresenter(std::unique_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }

void LocalAdNetwork::Initialize(const AdNetworkOptions& options, InitCallback onComplete) {
  options_ = options;
  std::vector<AdapterStatus> adapters{{"LocalAdNetwork", "Ready"}};
  if (!options.skipMediationAdapters) adapters.push_back({"LocalMediation", "Ready"});
  worker_.After(0, [onComplete = std::move(onComplete), adapters] {
    if (onComplete) onComplete(adapters);
  });
}

void LocalAdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
  LoadFullScreen(FullScreenKind::Interstitial, unitId, std::move(onLoaded));
}

void LocalAdNetwork::LoadRewarded(const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
  LoadFullScreen(FullScreenKind::Rewarded, unitId, std::move(onLoaded));
}

void LocalAdNetwork::LoadAppOpen(const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
  LoadFullScreen(FullScreenKind::AppOpen, unitId, std::move(onLoaded));
}

// A refusal takes as long as a fill, 0.5 s; Silent gives kNever.
double LocalAdNetwork::AnswerDelay() const {
  switch (fillMode_) {
    case AdFillMode::Fill:
    case AdFillMode::NoFill: return kFillSeconds;
    case AdFillMode::Slow: return kSlowFillSeconds;
    case AdFillMode::Silent: break;
  }
  return TimedWorker::kNever;
}

// Being offline beats everything, then the unit's own setting beats the mode: under NoFill, a unit
// set to true still fills while the others do not.
bool LocalAdNetwork::Fills(const std::string& unitId) const {
  if (!engine::Device::Current().HasNetwork()) return false;
  auto it = unitFills_.find(unitId);
  return it != unitFills_.end() ? it->second : fillMode_ != AdFillMode::NoFill;
}

void LocalAdNetwork::LoadFullScreen(FullScreenKind kind, const std::string& unitId, LoadCallback onLoaded) {
  // Fixed now, so a change of mode or connection does not alter a pending answer. The delay looks
  // at the mode alone: under Silent even a unit set to fill gets no answer.
  const bool fills = Fills(unitId);
  auto ad = std::make_shared<FullScreenAd>(*this, kind, unitId);
  worker_.After(AnswerDelay(), [fills, ad, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    if (fills) {
      onLoaded(ad, std::nullopt);
    } else {
      onLoaded(nullptr, AdError{kNoFillCode, "No fill."});
    }
  });
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string& unitId, AdSize size, AdAnchor anchor) {
  return std::make_shared<BannerView>(*this, nextBannerId_++, unitId, size, anchor);
}

void LocalAdNetwork::LoadBanner(const std::shared_ptr<BannerView>& view) {
  const bool fills = Fills(view->unitId());
  worker_.After(AnswerDelay(), [this, fills, view] {
    // Tested when the answer is due, since the view can be destroyed during the delay; it then
    // raises neither event.
    if (view->destroyed()) return;
    if (!fills) {
      if (view->onLoadFailed) view->onLoadFailed(AdError{kNoFillCode, "No fill."});
      return;
    }
    view->MarkLoaded();
    // The weak pointer keeps the queued refresh from holding a view that its owners have let go.
    // onLoaded does not wait for this refresh.
    ExecuteInUpdate([weak = std::weak_ptr<BannerView>(view)] {
      if (auto live = weak.lock()) live->Refresh();
    });
    if (view->onLoaded) view->onLoaded();
    RaisePaid(view->onPaid);
  });
}

// Rounded down so that the width never exceeds the screen: 1000 px at 2.8125 is 355.6, which gives
// 355.
float LocalAdNetwork::DeviceSafeWidth() const { return std::floor(ScreenSizeInPixels().x / deviceScale_); }

engine::Vec2 LocalAdNetwork::ScreenSizeInPixels() const { return engine_.input().ScreenSize(); }

void LocalAdNetwork::ExecuteInUpdate(std::function<void()> action) { engine_.dispatcher().Enqueue(std::move(action)); }

int LocalAdNetwork::SubscribeAppState(AppStateHandler handler) {
  std::lock_guard lock(mutex_);
  // Ids count up from 1 and are not reused, so a late unsubscribe cannot take off another
  // subscriber's handler.
  appStateHandlers_[nextHandlerId_] = std::move(handler);
  return nextHandlerId_++;
}

void LocalAdNetwork::UnsubscribeAppState(int id) {
  std::lock_guard lock(mutex_);
  appStateHandlers_.erase(id);
}

void LocalAdNetwork::ReportAppState(AppState state) {
  worker_.After(0, [this, state] {
    std::map<int, AppStateHandler> handlers;
    {
      std::lock_guard lock(mutex_);
      // The handlers are copied and then called without the lock, so one of them may subscribe or
      // unsubscribe without a deadlock. One removed after the copy still hears this state.
      handlers = appStateHandlers_;
    }
    for (auto& [id, handler] : handlers) handler(state);
  });
}

void LocalAdNetwork::ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, const FullScreenContent& content,
                                    std::function<void()> onRewardEarned) {
  // A show refused because of showsFail_ leaves the ad unmarked, so it can still be shown later.
  if (showsFail_ || !ad->CanShow()) {
    worker_.After(0, [ad] {
      if (ad->onFailedToShow) ad->onFailedToShow(AdError{kShowFailedCode, "The ad could not be shown."});
    });
    return;
  }
  // Marked before anything is queued, so a second show of the same ad fails even while the first
  // is up.
  ad->MarkShown();
  worker_.After(0, [this, ad] {
    if (ad->onOpened) ad->onOpened();
    RaisePaid(ad->onPaid);
  });
  // A shown ad answers to the end even when it is destroyed meanwhile: its screen is up.
  presenter_->PresentFullScreen(content, [this, ad, onRewardEarned = std::move(onRewardEarned)](bool earned) {
    worker_.After(0, [ad, earned, onRewardEarned] {
      // The reward comes before onClosed, so a close handler can already count on it.
      if (earned && onRewardEarned) onRewardEarned();
      if (ad->onClosed) ad->onClosed();
    });
  });
}

void LocalAdNetwork::PlaceBanner(const BannerView& view) {
  // The view's position is in density-independent pixels and is scaled here (16 becomes 45 px at
  // 2.8125); its size is already in pixels.
  const float scale = deviceScale_;
  presenter_->PlaceBanner(view.id(), BannerFrame{view.x() * scale, view.y() * scale,
                                                 static_cast<float>(view.WidthInPixels()),
                                                 static_cast<float>(view.HeightInPixels())});
}

void LocalAdNetwork::RemoveBanner(int bannerId) { presenter_->RemoveBanner(bannerId); }

void LocalAdNetwork::RaisePaid(const std::function<void(const AdValue&)>& onPaid) const {
  if (onPaid) onPaid(AdValue{kImpressionMicros, "USD", 1});
}

}  // namespace platform
